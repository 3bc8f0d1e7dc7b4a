/*
 * Computes boxes around meshes, merges meshes and fixes triangle winding. Append and
 * OrientTriangles end by raising the version, and LocalBounds compares that number with its own to
 * know when its cached box is stale.
 */
#include "engine/render/MeshData.h"

#include <utility>

namespace Engine {

Bounds Bounds::Transformed(const glm::mat4& matrix) const {
    Bounds result;
    bool first = true;
    for (int corner = 0; corner < 8; ++corner) {
        // Bits 0, 1 and 2 of corner pick max over min for x, y and z: corner 5 is (max.x, min.y,
        // max.z).
        const glm::vec3 local{corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y, corner & 4 ? max.z : min.z};
        const glm::vec3 world = glm::vec3(matrix * glm::vec4(local, 1));
        // The default box is a point at the origin, so the first corner must replace it or the
        // result would stretch to the origin.
        if (first)
            result = {world, world};
        else
            result.Encapsulate(world);
        first = false;
    }
    return result;
}

Bounds MeshData::ComputeBounds() const {
    if (positions.empty())
        return {};
    Bounds bounds{positions.front(), positions.front()};
    for (const glm::vec3& position : positions)
        bounds.Encapsulate(position);
    return bounds;
}

const Bounds& MeshData::LocalBounds() const {
    if (_boundsVersion != _version) {
        _bounds = ComputeBounds();
        _boundsVersion = _version;
    }
    return _bounds;
}

void MeshData::Append(const MeshData& other, const glm::mat4& matrix) {
    const auto base = static_cast<std::uint32_t>(positions.size());
    // The inverse transpose keeps normals perpendicular to their surface under uneven scale, so
    // the matrix must be invertible.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (std::size_t i = 0; i < other.positions.size(); ++i) {
        positions.push_back(glm::vec3(matrix * glm::vec4(other.positions[i], 1)));
        normals.push_back(i < other.normals.size() ? glm::normalize(normalMatrix * other.normals[i])
                                                   : glm::vec3(0, 1, 0));
        uvs.push_back(i < other.uvs.size() ? other.uvs[i] : glm::vec2(0));
    }
    for (std::uint32_t index : other.indices)
        indices.push_back(base + index);
    // A mirroring matrix turns faces inside out; orienting by the normals puts them right again.
    if (glm::determinant(glm::mat3(matrix)) < 0)
        OrientTriangles();
    MarkChanged();
}

void MeshData::OrientTriangles() {
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const glm::vec3& a = positions[indices[i]];
        const glm::vec3& b = positions[indices[i + 1]];
        const glm::vec3& c = positions[indices[i + 2]];
        // Only the sign of the dot product below counts, so the sum needs no normalising. A
        // triangle without area gives zero and stays as it is.
        const glm::vec3 facing = normals[indices[i]] + normals[indices[i + 1]] + normals[indices[i + 2]];
        // Seen from outside, the renderer's front faces run clockwise in this left-handed space, which makes
        // cross(b - a, c - a) point outwards.
        if (glm::dot(glm::cross(b - a, c - a), facing) < 0)
            std::swap(indices[i + 1], indices[i + 2]);
    }
    MarkChanged();
}

} // namespace Engine
