/*
 * Tests a local ray against a list of triangles and keeps the nearest hit. SetTriangles drops
 * triples with indices out of range and computes the bounds; IntersectLocal rejects rays that miss
 * those bounds before trying each triangle. Since indices are checked on the way in, the lookups
 * during a cast rely on that.
 */
#include "engine/scene/ColliderMesh.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Möller-Trumbore; both faces count.
std::optional<float> HitTriangle(const Ray& ray, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    const glm::vec3 e1 = b - a, e2 = c - a;
    const glm::vec3 p = glm::cross(ray.direction, e2);
    const float det = glm::dot(e1, p);
    // Near zero, the ray runs parallel to the triangle or the triangle has no area; either way the
    // division below would fail.
    if (std::fabs(det) < 1e-12f)
        return std::nullopt;
    const float inv = 1.0f / det;
    const glm::vec3 s = ray.origin - a;
    const float u = glm::dot(s, p) * inv;
    if (u < 0 || u > 1)
        return std::nullopt;
    const glm::vec3 q = glm::cross(s, e1);
    const float v = glm::dot(ray.direction, q) * inv;
    // The hit point is a + u * e1 + v * e2, so it is inside only if both weights are at least 0
    // and their sum at most 1. With u 0.7 and v 0.5 it lies beyond the edge from b to c.
    if (v < 0 || u + v > 1)
        return std::nullopt;
    const float t = glm::dot(e2, q) * inv;
    if (t < 0)
        return std::nullopt;
    return t;
}

// Since enter starts at 0, a box behind the origin has a negative exit and counts as missed, while
// an origin inside the box does not.
bool MissesBox(const Ray& ray, glm::vec3 lo, glm::vec3 hi) {
    float enter = 0, exit = Physics::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::fabs(ray.direction[axis]) < 1e-12f) {
            if (ray.origin[axis] < lo[axis] || ray.origin[axis] > hi[axis])
                return true;
            continue;
        }
        float near = (lo[axis] - ray.origin[axis]) / ray.direction[axis];
        float far = (hi[axis] - ray.origin[axis]) / ray.direction[axis];
        if (near > far)
            std::swap(near, far);
        enter = std::max(enter, near);
        exit = std::min(exit, far);
    }
    return enter > exit;
}

} // namespace

void MeshCollider::SetTriangles(std::vector<glm::vec3> positions, std::vector<std::uint32_t> indices) {
    _positions = std::move(positions);
    _indices.clear();
    // Written as i + 2 so that an empty list does not underflow; 7 indices give two triangles.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        if (indices[i] < _positions.size() && indices[i + 1] < _positions.size() && indices[i + 2] < _positions.size())
            _indices.insert(_indices.end(), {indices[i], indices[i + 1], indices[i + 2]});
    // Starting from a real position keeps the local origin out of the bounds of a mesh that lies
    // away from it.
    _min = _max = _positions.empty() ? glm::vec3(0) : _positions.front();
    for (const glm::vec3& p : _positions) {
        _min = glm::min(_min, p);
        _max = glm::max(_max, p);
    }
}

std::optional<ColliderHit> MeshCollider::IntersectLocal(const Ray& ray) const {
    if (_indices.empty() || MissesBox(ray, _min, _max))
        return std::nullopt;
    std::optional<ColliderHit> nearest;
    for (std::size_t i = 0; i < _indices.size(); i += 3) {
        const glm::vec3 a = _positions[_indices[i]], b = _positions[_indices[i + 1]], c = _positions[_indices[i + 2]];
        const std::optional<float> t = HitTriangle(ray, a, b, c);
        // At equal distances the earlier triangle stays.
        if (!t || (nearest && *t >= nearest->distance))
            continue;
        glm::vec3 normal = glm::normalize(glm::cross(b - a, c - a));
        if (glm::dot(normal, ray.direction) > 0)
            normal = -normal; // the face the ray met
        nearest = ColliderHit{*t, normal};
    }
    return nearest;
}

} // namespace Engine
