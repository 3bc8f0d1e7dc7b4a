#include "kit/web2app/DeeplinkUtil.h"

#include <nettle/base64.h>
#include <nlohmann/json.hpp>
#include <stdexcept>

std::string DeeplinkUtil::Encode(const DeeplinkData& data) {
    nlohmann::ordered_json json = {{"key1", data.key1},
                                   {"key2", data.key2},
                                   {"key3", data.key3},
                                   {"userId", data.userId},
                                   {"lastLevel", data.lastLevel}};
    std::string text = json.dump();
    std::string out(BASE64_ENCODE_RAW_LENGTH(text.size()), '=');
    base64_encode_raw(out.data(), text.size(), reinterpret_cast<const std::uint8_t*>(text.data()));
    return out;
}

DeeplinkData DeeplinkUtil::Decode(const std::string& text) {
    if (text.empty() || text.size() % 4 != 0)
        throw std::invalid_argument("The web2App value is not Base64");
    std::string decoded(BASE64_DECODE_LENGTH(text.size()), '\0');
    base64_decode_ctx context{};
    base64_decode_init(&context);
    std::size_t length = decoded.size();
    if (!base64_decode_update(&context, &length, reinterpret_cast<std::uint8_t*>(decoded.data()), text.size(),
                              text.data()) ||
        !base64_decode_final(&context))
        throw std::invalid_argument("The web2App value is not Base64");
    decoded.resize(length);
    auto json = nlohmann::json::parse(decoded, nullptr, false);
    if (!json.is_object())
        throw std::invalid_argument("The web2App value is not a link record");
    auto text_of = [&json](const char* name) {
        auto found = json.find(name);
        return found != json.end() && found->is_string() ? found->get<std::string>() : std::string();
    };
    auto level = json.find("lastLevel");
    return DeeplinkData{text_of("key1"), text_of("key2"), text_of("key3"), text_of("userId"),
                        level != json.end() && level->is_number_integer() ? level->get<int>() : 0};
}
