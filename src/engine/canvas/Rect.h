#pragma once
// Rect: an axis-aligned rectangle, min corner and size, y up.
#include <glm/glm.hpp>
#include <optional>

namespace Engine {

struct Rect {
    glm::vec2 min{0};
    glm::vec2 size{0};

    glm::vec2 Max() const { return min + size; }
    glm::vec2 Center() const { return min + size * 0.5f; }
    bool Contains(glm::vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x <= min.x + size.x && point.y <= min.y + size.y;
    }
    // The overlap, or nothing when the two do not meet.
    std::optional<Rect> Intersect(const Rect& other) const {
        const glm::vec2 low = glm::max(min, other.min);
        const glm::vec2 high = glm::min(Max(), other.Max());
        if (high.x < low.x || high.y < low.y)
            return std::nullopt;
        return Rect{low, high - low};
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace Engine
