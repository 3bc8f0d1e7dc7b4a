/*
 * Turns palette JSON into colours with components from 0 to 1 and hands them out by block number,
 * starting over when they run out.
 */
#include "debug/footage/CreativeColors.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace Game::Dev {
namespace {

glm::vec4 ParseHex(const std::string& text) {
    unsigned value = 0;
    const char* begin = text.data() + 1;
    const char* end = text.data() + text.size();
    // The length is tested first, so the parse sees exactly six characters. It stops at the first
    // one that is not a hex digit, so "#12G456" ends short of the end and is refused.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(begin, end, value, 16).ptr != end)
        throw std::invalid_argument("A palette colour must be \"#RRGGBB\", not \"" + text + "\"");
    // "#FF8000" splits into 255, 128 and 0, giving about (1, 0.5, 0) with full alpha.
    return {static_cast<float>((value >> 16) & 0xFF) / 255.0f, static_cast<float>((value >> 8) & 0xFF) / 255.0f,
            static_cast<float>(value & 0xFF) / 255.0f, 1};
}

} // namespace

CreativeColors CreativeColors::Parse(std::string_view json) {
    // With exceptions off, malformed text yields a discarded value, which is no object and so
    // meets the same error below.
    const nlohmann::ordered_json document = nlohmann::ordered_json::parse(json, nullptr, false);
    if (!document.is_object() || !document.contains("BlockColors") || !document["BlockColors"].is_array())
        throw std::invalid_argument("A palette is an object with a list \"BlockColors\"");
    std::vector<glm::vec4> colors;
    for (const auto& entry : document["BlockColors"]) {
        if (!entry.is_string())
            throw std::invalid_argument("A palette colour must be a text \"#RRGGBB\"");
        colors.push_back(ParseHex(entry.get<std::string>()));
    }
    return CreativeColors(std::move(colors));
}

glm::vec4 CreativeColors::ColorOf(std::size_t block) const {
    // Must come before the modulo, which would divide by zero.
    if (_blockColors.empty())
        throw std::invalid_argument("The palette has no colours");
    return _blockColors[block % _blockColors.size()];
}

} // namespace Game::Dev
