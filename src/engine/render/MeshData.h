#pragma once
// MeshData: triangles on the CPU (positions, normals, uvs, indices). Meshes are shared between renderers as
// std::shared_ptr<const MeshData>; the renderer uploads each once and draws all renderers of one mesh together.
// Misuse: changing a MeshData after it was shared without calling MarkChanged(), so the GPU keeps the old copy.
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace Engine {

struct Bounds {
    glm::vec3 min{0};
    glm::vec3 max{0};

    glm::vec3 Center() const { return (min + max) * 0.5f; }
    glm::vec3 Size() const { return max - min; }
    void Encapsulate(glm::vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void Encapsulate(const Bounds& other) {
        Encapsulate(other.min);
        Encapsulate(other.max);
    }
    // The axis-aligned box around this box moved by a matrix.
    Bounds Transformed(const glm::mat4& matrix) const;
};

struct MeshData {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> indices;

    Bounds ComputeBounds() const;
    // ComputeBounds, remembered until the data changes.
    const Bounds& LocalBounds() const;

    // Adds another mesh moved by a matrix; normals follow the matrix's rotation and scale.
    void Append(const MeshData& other, const glm::mat4& matrix = glm::mat4(1));
    // Turns every triangle so it faces along its vertices' normals, whatever order a generator wrote.
    void OrientTriangles();

    // Grows when the data changes; the GPU copy follows it.
    std::uint64_t Version() const { return _version; }
    void MarkChanged() { ++_version; }

private:
    std::uint64_t _version = 1;
    mutable Bounds _bounds;
    mutable std::uint64_t _boundsVersion = 0;
};

using SharedMesh = std::shared_ptr<const MeshData>;

} // namespace Engine
