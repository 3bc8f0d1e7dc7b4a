/*
 * Ties a shared mesh to a named material and lists the enabled renderers. The material pointer is
 * cached along with the registry's generation, and either a new name or a new generation forces a
 * fresh lookup.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/scene/GameObject.h"

namespace Engine {

namespace {
EnabledList<MeshRenderer>& List() {
    static EnabledList<MeshRenderer> list;
    return list;
}
} // namespace

void MeshRenderer::SetMaterialName(std::string name) {
    _materialName = std::move(name);
    _material = nullptr;
}

const Material& MeshRenderer::Material() const {
    if (!_material || _materialGeneration != Materials::Generation()) {
        _material = &Materials::Get(_materialName);
        _materialGeneration = Materials::Generation();
    }
    return *_material;
}

Bounds MeshRenderer::WorldBounds() const {
    const glm::mat4& world = GameObject().Transform().LocalToWorld();
    // Without a mesh the box shrinks to the object's position, held in the matrix's fourth column.
    if (!_mesh)
        return {glm::vec3(world[3]), glm::vec3(world[3])};
    return _mesh->LocalBounds().Transformed(world);
}

const std::vector<MeshRenderer*>& MeshRenderer::Enabled() { return List().Members(); }

void MeshRenderer::OnEnable() { List().Add(*this, _slot); }
void MeshRenderer::OnDisable() { List().Remove(_slot); }

} // namespace Engine
