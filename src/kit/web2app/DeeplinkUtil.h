#pragma once
// DeeplinkUtil: the "web2App" parameter of a web link: standard Base64 of the UTF-8 JSON of a DeeplinkData with
// the members key1, key2, key3, userId, lastLevel in that order. Decode throws std::invalid_argument on anything
// else.
#include <string>

struct DeeplinkData {
    std::string key1;
    std::string key2;
    std::string key3;
    std::string userId;
    int lastLevel = 0;
};

class DeeplinkUtil {
public:
    static constexpr const char* queryParam = "web2App";
    static std::string Encode(const DeeplinkData& data);
    static DeeplinkData Decode(const std::string& text);
};
