/*
 * Turns a plain record into a self-contained encrypted file image and back, and hashes text to a
 * hexadecimal name. Encrypt draws random bytes that serve both as the IV and as the salt of the
 * key derivation and puts them before the ciphertext; Decrypt cuts them off again to derive the
 * same key. Failing OpenSSL calls end in std::runtime_error through Require, while data that has
 * the wrong length or bad padding ends in DecryptError.
 */
#include "data/save/CryptoUtil.h"

#include <array>
#include <fmt/format.h>
#include <memory>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace Game::SaveData::CryptoUtil {

namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;
using Key = std::array<std::uint8_t, KeySize>;

void Require(bool ok, const char* what) {
    if (!ok)
        throw std::runtime_error(fmt::format("Save encryption failed: {}", what));
}

Key DeriveKey(std::string_view password, std::span<const std::uint8_t> salt) {
    if (password.empty())
        throw std::logic_error("The save passphrase is empty");
    Key key{};
    Require(PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                              static_cast<int>(salt.size()), PwIterations, EVP_sha256(), KeySize, key.data()) == 1,
            "key derivation");
    return key;
}

CipherContext NewContext() {
    // The deleter frees the context on every way out, also when a later Require throws; a null
    // context is never passed to it.
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    Require(context != nullptr, "cipher context");
    return context;
}

} // namespace

std::string Hash(std::string_view text) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    Require(EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_sha256(), nullptr) == 1, "hash");
    std::string hex;
    // Two digits per byte: the 32 bytes of SHA-256 give 64 characters, and the zero fill keeps
    // 0x0a as "0a".
    hex.reserve(static_cast<std::size_t>(length) * 2);
    for (unsigned int i = 0; i < length; ++i)
        hex += fmt::format("{:02x}", digest[i]);
    return hex;
}

Bytes Encrypt(std::span<const std::uint8_t> plain, std::string_view password) {
    // PKCS#7 padding adds 1 to 16 bytes, so 16 spare bytes are enough: 20 plain bytes need 16 + 32
    // = 48 of the 52 reserved here.
    Bytes out(IvSize + plain.size() + 16);
    Require(RAND_bytes(out.data(), IvSize) == 1, "random IV");
    const Key key = DeriveKey(password, std::span(out.data(), IvSize));
    CipherContext context = NewContext();
    Require(EVP_EncryptInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), out.data()) == 1, "init");
    int written = 0;
    int last = 0;
    Require(EVP_EncryptUpdate(context.get(), out.data() + IvSize, &written, plain.data(),
                              static_cast<int>(plain.size())) == 1,
            "update");
    Require(EVP_EncryptFinal_ex(context.get(), out.data() + IvSize + written, &last) == 1, "final");
    // Update puts out whole blocks and Final the padded rest. For 20 plain bytes that is 16 and
    // 16, so the buffer shrinks from 52 to 48.
    out.resize(static_cast<std::size_t>(IvSize) + static_cast<std::size_t>(written) + static_cast<std::size_t>(last));
    return out;
}

Bytes Decrypt(std::span<const std::uint8_t> file, std::string_view password) {
    // A whole number of blocks after the IV, at least one: anything else is not ours.
    if (file.size() < IvSize + 16 || (file.size() - IvSize) % 16 != 0)
        throw DecryptError(fmt::format("Save file of {} bytes is not an encrypted record", file.size()));
    const auto iv = file.first(IvSize);
    const auto body = file.subspan(IvSize);
    const Key key = DeriveKey(password, iv);
    CipherContext context = NewContext();
    Require(EVP_DecryptInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data()) == 1, "init");
    Bytes out(body.size() + 16);
    int written = 0;
    int last = 0;
    Require(EVP_DecryptUpdate(context.get(), out.data(), &written, body.data(), static_cast<int>(body.size())) == 1,
            "update");
    // Final checks and strips the padding. Its failure points to the data rather than the library,
    // hence DecryptError instead of Require.
    if (EVP_DecryptFinal_ex(context.get(), out.data() + written, &last) != 1)
        throw DecryptError("Padding is invalid: wrong passphrase or damaged save file");
    out.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(last));
    return out;
}

} // namespace Game::SaveData::CryptoUtil
