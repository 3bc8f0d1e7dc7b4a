/*
 * Decodes one UTF-8 character; the offset must lie inside the text.
 */
#include "engine/canvas/text/Utf8.h"

namespace Engine {

char32_t DecodeAt(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // For E3 81 82 the mask keeps 3, and two six-bit steps give 0x3042.
    char32_t value = extra == 0 ? lead : lead & (0x3F >> extra);
    ++at;
    for (; extra > 0 && at < text.size(); --extra, ++at)
        value = (value << 6) | (byte(at) & 0x3F);
    return value;
}

} // namespace Engine
