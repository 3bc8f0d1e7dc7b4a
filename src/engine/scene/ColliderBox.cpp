/*
 * Intersects a local ray with an axis-aligned box by narrowing the stretch of the ray that lies
 * between each axis's two planes.
 */
#include "engine/scene/ColliderBox.h"

#include <algorithm>
#include <cmath>

namespace Engine {

std::optional<ColliderHit> BoxCollider::IntersectLocal(const Ray& ray) const {
    // The absolute value keeps lo below hi when a size is negative.
    const glm::vec3 lo = _center - glm::abs(_size) * 0.5f, hi = _center + glm::abs(_size) * 0.5f;
    float enter = 0, exit = Physics::Infinity;
    int enterAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these planes cannot be divided by; it stays between them for its whole
        // length or misses.
        if (std::fabs(ray.direction[axis]) < 1e-12f) {
            if (ray.origin[axis] < lo[axis] || ray.origin[axis] > hi[axis])
                return std::nullopt;
            continue;
        }
        float near = (lo[axis] - ray.origin[axis]) / ray.direction[axis];
        float far = (hi[axis] - ray.origin[axis]) / ray.direction[axis];
        if (near > far)
            std::swap(near, far);
        // For x from -0.5 to 0.5, an origin at -2 heading along +x enters at 1.5. From inside,
        // near never exceeds the starting 0, so enterAxis stays -1.
        if (near > enter) {
            enter = near;
            enterAxis = axis;
        }
        exit = std::min(exit, far);
        if (enter > exit)
            return std::nullopt;
    }
    glm::vec3 normal{0};
    if (enterAxis >= 0) {
        normal[enterAxis] = ray.direction[enterAxis] > 0 ? -1.0f : 1.0f;
        return ColliderHit{enter, normal};
    }
    // Starting inside: the ray leaves through the far side.
    const glm::vec3 exitPoint = ray.GetPoint(exit);
    int exitAxis = 0;
    float best = Physics::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        // The loop above did not record the exit axis, so the face closest to the exit point is
        // taken.
        const float gap = std::min(std::fabs(exitPoint[axis] - lo[axis]), std::fabs(exitPoint[axis] - hi[axis]));
        if (gap < best) {
            best = gap;
            exitAxis = axis;
        }
    }
    normal[exitAxis] = ray.direction[exitAxis] > 0 ? -1.0f : 1.0f;
    return ColliderHit{exit, normal};
}

} // namespace Engine
