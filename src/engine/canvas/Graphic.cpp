/*
 * Looks up a graphic's rectangle and turns hex colour text into components from 0 to 1.
 */
#include "engine/canvas/Graphic.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

#include <charconv>

namespace Engine {

const RectTransform& Graphic::Rect() const {
    const RectTransform* rect = GetComponent<RectTransform>();
    if (!rect)
        throw std::logic_error("UI graphic without a RectTransform: " + GameObject().Name());
    return *rect;
}

glm::vec4 ParseColor(std::string_view hex) {
    unsigned value = 0;
    const bool shaped = (hex.size() == 7 || hex.size() == 9) && hex.front() == '#';
    std::from_chars_result parsed{nullptr, std::errc::invalid_argument};
    if (shaped)
        parsed = std::from_chars(hex.data() + 1, hex.data() + hex.size(), value, 16);
    // Parsing stops at the first character that is not hex, so the end is checked too: "#12345G"
    // yields a value but is refused.
    if (parsed.ec != std::errc() || parsed.ptr != hex.data() + hex.size()) {
        Log::Error("not a colour: " + std::string(hex));
        return {1, 0, 1, 1};
    }
    // Six digits gain an opaque alpha, FF8000 becoming FF8000FF, so one set of shifts serves both
    // lengths.
    if (hex.size() == 7)
        value = (value << 8) | 0xFF;
    return glm::vec4((value >> 24) & 0xFF, (value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF) / 255.0f;
}

} // namespace Engine
