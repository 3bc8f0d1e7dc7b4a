#pragma once
// MeshCollider: triangles in its object's local space; a ray hits either face of a triangle.
// Misuse: index lists whose length is not a multiple of three (the tail is ignored) or that point past the positions
// (SetTriangles drops such triangles).
#include "engine/scene/Collider.h"

#include <cstdint>
#include <vector>

namespace Engine {

class MeshCollider : public Collider {
public:
    // Triangles as positions and index triples, e.g. a render mesh's positions and indices.
    void SetTriangles(std::vector<glm::vec3> positions, std::vector<std::uint32_t> indices);
    const std::vector<glm::vec3>& Positions() const { return _positions; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }

protected:
    std::optional<ColliderHit> IntersectLocal(const Ray& localRay) const override;

private:
    std::vector<glm::vec3> _positions;
    std::vector<std::uint32_t> _indices;
    glm::vec3 _min{0};
    glm::vec3 _max{0};
};

} // namespace Engine
