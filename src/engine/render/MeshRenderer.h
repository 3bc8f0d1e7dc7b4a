#pragma once
// MeshRenderer: draws a shared mesh with a named material and this renderer's own colour and emission.
// Renderers of one mesh and material go out together in one instanced draw, whatever their colours.
// Misuse: building a new MeshData per renderer for identical shapes; share one SharedMesh instead.
#include "engine/render/EnabledList.h"
#include "engine/render/Material.h"
#include "engine/render/MeshData.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>

namespace Engine {

class MeshRenderer : public Component {
public:
    const SharedMesh& Mesh() const { return _mesh; }
    void SetMesh(SharedMesh mesh) { _mesh = std::move(mesh); }

    const std::string& MaterialName() const { return _materialName; }
    void SetMaterialName(std::string name);
    // The named material, looked up again only when the registry changes.
    const Engine::Material& Material() const;

    // This renderer's colour: its own when set, else the material's.
    glm::vec4 Color() const { return _color.value_or(Material().baseColor); }
    void SetColor(glm::vec4 color) { _color = color; }

    // Glow added on top of the shaded colour (rgb; alpha is kept for whoever reads it back).
    glm::vec4 EmissionColor() const { return _emission.value_or(glm::vec4(Material().emission, 1)); }
    void SetEmissionColor(glm::vec4 emission) { _emission = emission; }

    bool CastShadows() const { return _castShadows && Material().castsShadows; }
    void SetCastShadows(bool cast) { _castShadows = cast; }

    // The mesh's box in world space.
    Bounds WorldBounds() const;

    // Every renderer that is active and enabled now.
    static const std::vector<MeshRenderer*>& Enabled();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    SharedMesh _mesh;
    std::string _materialName = "Default";
    std::optional<glm::vec4> _color;
    std::optional<glm::vec4> _emission;
    bool _castShadows = true;
    mutable const Engine::Material* _material = nullptr;
    mutable unsigned _materialGeneration = 0;
    EnabledSlot _slot;
};

} // namespace Engine
