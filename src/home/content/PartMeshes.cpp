/*
 * Builds the shared unit meshes once, on first use, and hands out references to them; PartOrigin
 * makes up for their differing origins.
 */
#include "home/content/PartMeshes.h"

#include "engine/render/Primitives.h"

#include <array>
#include <memory>

namespace Game::HouseContent {
namespace {

Engine::SharedMesh Make(Engine::MeshData mesh) { return std::make_shared<const Engine::MeshData>(std::move(mesh)); }

} // namespace

// The shape's numeric value is the index, so the entries must stay in the order of PartShape and a
// new shape needs one here.
const Engine::SharedMesh& PartMesh(PartShape shape) {
    // Low segment counts: a fully furnished house is some thousand parts.
    static const std::array<Engine::SharedMesh, 5> meshes = {
        Make(Engine::Primitives::BeveledBox({1, 1, 1}, 0.06f, 1)),
        Make(Engine::Primitives::BeveledBox({1, 1, 1}, 0.28f, 1)),
        Make(Engine::Primitives::Cylinder(0.5f, 1, 0, 12)),
        Make(Engine::Primitives::Sphere(0.5f, 6, 10)),
        Make(Engine::Primitives::Cone(0.5f, 0.15f, 1, 12)),
    };
    return meshes[static_cast<std::size_t>(shape)];
}

const Engine::SharedMesh& PlainBox() {
    static const Engine::SharedMesh box = Make(Engine::Primitives::BeveledBox({1, 1, 1}, 0, 1));
    return box;
}

// A box 0.6 high on base y = 0 gets its origin at 0.3, a cylinder at 0.
glm::vec3 PartOrigin(PartShape shape, glm::vec3 base, glm::vec3 size) {
    const bool standing = shape == PartShape::Cylinder || shape == PartShape::Cone;
    return standing ? base : base + glm::vec3(0, size.y * 0.5f, 0);
}

} // namespace Game::HouseContent
