/*
 * Makes version 4 UUIDs from 16 random bytes and checks the dashed 36-character shape of a text.
 */
#include "platform/Uuid.h"

#include <array>
#include <cctype>
#include <fmt/format.h>
#include <openssl/rand.h>
#include <random>

namespace Platform {

std::string NewUuid() {
    std::array<unsigned char, 16> bytes{};
    // When OpenSSL gives no bytes, the standard random device fills all 16 instead.
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        std::random_device device;
        for (auto& byte : bytes)
            byte = static_cast<unsigned char>(device());
    }
    // Sets the version and variant bits: 0xAB in byte 6 becomes 0x4B, and 0xFF in byte 8 becomes
    // 0xBF.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text += '-';
        text += fmt::format("{:02x}", bytes[i]);
    }
    return text;
}

bool IsUuid(std::string_view text) {
    if (text.size() != 36)
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Dashes follow 4, 6, 8 and 10 bytes of two digits each. Upper-case digits and other
        // versions pass too.
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i])))
            return false;
    }
    return true;
}

} // namespace Platform
