#pragma once
// Hashing and encryption of save files: SHA-256 names, AES-128-CBC with PKCS#7 padding, the key derived by
// PBKDF2-HMAC-SHA256 over the passphrase with the file's random IV as salt. The file format fixes every constant here.
// Misuse: an empty passphrase (refused), or expecting equal files for equal records (each IV is fresh).
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Game::SaveData {

using Bytes = std::vector<std::uint8_t>;

// Wrong passphrase, damaged or short data.
class DecryptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace CryptoUtil {

inline constexpr int IvSize = 16;
inline constexpr int KeySize = 16;
inline constexpr int PwIterations = 100;

// Lower-case hexadecimal SHA-256 of the UTF-8 bytes.
std::string Hash(std::string_view text);
// IV followed by the ciphertext.
Bytes Encrypt(std::span<const std::uint8_t> plain, std::string_view password);
// Throws DecryptError for anything that does not decrypt cleanly.
Bytes Decrypt(std::span<const std::uint8_t> file, std::string_view password);

} // namespace CryptoUtil
} // namespace Game::SaveData
