/*
 * Converts a link record to Base64-wrapped JSON and back. Encode writes all five fields; Decode
 * throws std::invalid_argument when the text is not Base64 or holds no JSON object, but fills
 * single missing fields with defaults.
 */
#include "kit/web2app/DeeplinkUtil.h"

#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <stdexcept>
#include <vector>

std::string DeeplinkUtil::Encode(const DeeplinkData& data) {
    // The ordered type keeps the keys in this order in the text.
    nlohmann::ordered_json json = {{"key1", data.key1},
                                   {"key2", data.key2},
                                   {"key3", data.key3},
                                   {"userId", data.userId},
                                   {"lastLevel", data.lastLevel}};
    std::string text = json.dump();
    // Four characters per started group of three bytes, plus the terminating zero: 10 bytes need 4
    // * 4 + 1 = 17.
    std::vector<unsigned char> out(4 * ((text.size() + 2) / 3) + 1);
    int length =
        EVP_EncodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    return std::string(reinterpret_cast<const char*>(out.data()), static_cast<std::size_t>(length));
}

DeeplinkData DeeplinkUtil::Decode(const std::string& text) {
    if (text.empty() || text.size() % 4 != 0)
        throw std::invalid_argument("The web2App value is not Base64");
    std::vector<unsigned char> out(text.size() / 4 * 3 + 1);
    int length =
        EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (length < 0)
        throw std::invalid_argument("The web2App value is not Base64");
    // EVP_DecodeBlock counts padding as decoded zero bytes. "QQ==" reports 3, and taking off 2
    // leaves the one real byte.
    std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    std::string decoded(reinterpret_cast<const char*>(out.data()), static_cast<std::size_t>(length) - padding);
    auto json = nlohmann::json::parse(decoded, nullptr, false);
    if (!json.is_object())
        throw std::invalid_argument("The web2App value is not a link record");
    // A key that is absent or not a string becomes an empty text.
    auto text_of = [&json](const char* name) {
        auto found = json.find(name);
        return found != json.end() && found->is_string() ? found->get<std::string>() : std::string();
    };
    auto level = json.find("lastLevel");
    // A level that is absent, a fraction or a quoted number becomes 0.
    return DeeplinkData{text_of("key1"), text_of("key2"), text_of("key3"), text_of("userId"),
                        level != json.end() && level->is_number_integer() ? level->get<int>() : 0};
}
