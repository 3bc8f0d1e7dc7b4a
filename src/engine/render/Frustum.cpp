#include "engine/render/Frustum.h"

#include <cmath>

namespace Engine {

// Each clip plane is the fourth row of the matrix plus or minus one of the others.
Frustum::Frustum(const glm::mat4& viewProjection) {
    const glm::mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        const auto low = static_cast<std::size_t>(axis) * 2;
        _planes[low] = rows[3] + rows[axis];
        _planes[low + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Intersects(const Bounds& box) const {
    const glm::vec3 centre = box.Center();
    const glm::vec3 half = box.Size() * 0.5f;
    for (const glm::vec4& plane : _planes) {
        const glm::vec3 normal(plane);
        // The box's corner furthest along the plane's inward normal is still outside: so is all of it.
        const float reach = glm::dot(glm::abs(normal), half);
        if (glm::dot(normal, centre) + plane.w + reach < 0)
            return false;
    }
    return true;
}

} // namespace Engine
