#include "data/save/CryptoUtil.h"

#include "platform/SecureRandom.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <nettle/aes.h>
#include <nettle/cbc.h>
#include <nettle/pbkdf2.h>
#include <nettle/sha2.h>
#include <optional>

namespace Game::SaveData::CryptoUtil {

namespace {

using Key = std::array<std::uint8_t, KeySize>;
using Iv = std::array<std::uint8_t, IvSize>;
constexpr std::size_t Block = AES_BLOCK_SIZE;

Key DeriveKey(std::string_view password, std::span<const std::uint8_t> salt) {
    if (password.empty())
        throw std::logic_error("The save passphrase is empty");
    Key key{};
    pbkdf2_hmac_sha256(password.size(), reinterpret_cast<const std::uint8_t*>(password.data()), PwIterations,
                       salt.size(), salt.data(), key.size(), key.data());
    return key;
}

Iv IvOf(std::span<const std::uint8_t> bytes) {
    Iv iv{};
    std::copy_n(bytes.begin(), IvSize, iv.begin());
    return iv;
}

// PKCS#7: every padded record ends in n bytes of the value n, 1 to 16; anything else was not padded by us.
std::optional<std::size_t> PaddedLength(std::span<const std::uint8_t> plain) {
    const std::size_t padding = plain.empty() ? 0 : plain.back();
    if (padding == 0 || padding > Block || padding > plain.size())
        return std::nullopt;
    for (std::size_t k = plain.size() - padding; k < plain.size(); ++k)
        if (plain[k] != padding)
            return std::nullopt;
    return plain.size() - padding;
}

} // namespace

std::string Hash(std::string_view text) {
    sha256_ctx context{};
    sha256_init(&context);
    sha256_update(&context, text.size(), reinterpret_cast<const std::uint8_t*>(text.data()));
    std::array<std::uint8_t, SHA256_DIGEST_SIZE> digest{};
    sha256_digest(&context, digest.size(), digest.data());
    std::string hex;
    hex.reserve(digest.size() * 2);
    for (const std::uint8_t byte : digest)
        hex += fmt::format("{:02x}", byte);
    return hex;
}

Bytes Encrypt(std::span<const std::uint8_t> plain, std::string_view password) {
    const std::size_t padding = Block - plain.size() % Block;
    Bytes out(IvSize + plain.size() + padding, static_cast<std::uint8_t>(padding));
    if (!Platform::SecureRandom::Fill(std::span(out.data(), IvSize)))
        throw std::runtime_error("Save encryption failed: no random IV");
    const Key key = DeriveKey(password, std::span(out.data(), IvSize));
    std::copy(plain.begin(), plain.end(), out.begin() + IvSize);
    aes128_ctx cipher{};
    aes128_set_encrypt_key(&cipher, key.data());
    Iv iv = IvOf(out);
    cbc_aes128_encrypt(&cipher, iv.data(), out.size() - IvSize, out.data() + IvSize, out.data() + IvSize);
    return out;
}

Bytes Decrypt(std::span<const std::uint8_t> file, std::string_view password) {
    // A whole number of blocks after the IV, at least one: anything else is not ours.
    if (file.size() < IvSize + Block || (file.size() - IvSize) % Block != 0)
        throw DecryptError(fmt::format("Save file of {} bytes is not an encrypted record", file.size()));
    const auto body = file.subspan(IvSize);
    const Key key = DeriveKey(password, file.first(IvSize));
    struct CBC_CTX(aes128_ctx, AES_BLOCK_SIZE) cipher {};
    aes128_set_decrypt_key(&cipher.ctx, key.data());
    CBC_SET_IV(&cipher, file.data());
    Bytes out(body.size());
    CBC_DECRYPT(&cipher, aes128_decrypt, body.size(), out.data(), body.data());
    const std::optional<std::size_t> length = PaddedLength(out);
    if (!length)
        throw DecryptError("Padding is invalid: wrong passphrase or damaged save file");
    out.resize(*length);
    return out;
}

} // namespace Game::SaveData::CryptoUtil
