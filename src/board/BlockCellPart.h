#pragma once
// BlockCellPart: one renderable piece of a block cell. It knows nothing about sides: it colours the renderers
// below it by material name ("Floor", "Wall", "GlassBody", "GlassEdge", "GridBase" for the body, "Plank" for a
// shade of the floor's colour, "DoorLeaf" for the door colour, "BlockEdge" for the outline) and keeps three
// optional overrides. Renderers tagged "ErrorOnly" show only in the error state; those tagged "IgnoreError" keep
// their colour then. Misuse: adding renderers after the piece woke (they are gathered once).
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace Game {

class BlockCellPart : public Engine::Component {
public:
    enum class Type { Default = 0, Select = 1, Error = 2, Highlight = 3 };

    // The piece's own switch, not its visibility in the hierarchy.
    bool IsActive() const;
    void SetActive(bool active);

    // Planks take a shade of their floor's colour, whatever colour that is; door leaves are one warm amber in
    // every room, so that a door reads as a door by its colour as well as its shape.
    static glm::vec4 PlankColor(glm::vec4 floor);
    static constexpr glm::vec4 LeafColor{0.953f, 0.718f, 0.404f, 1};

    void ChangeFloorColor(Type type);
    void ChangeEdgeColor(Type type);
    void SetBlockColorOverride(glm::vec4 color) { _blockColorOverride = color; }
    void SetBlockColorOverrideLock();
    void ClearBlockColorOverrideLock() { _blockColorOverrideLock.reset(); }
    void SetEdgeOverride(glm::vec4 color) { _blockEdgeOverride = color; }
    void ClearEdgeColorOverrideLock() { _blockEdgeOverride.reset(); }

protected:
    void Awake() override;

private:
    glm::vec4 GetDefaultBlockColor() const;
    glm::vec4 GetDefaultEdgeColor() const;

    std::optional<glm::vec4> _blockColorOverride;
    std::optional<glm::vec4> _blockColorOverrideLock;
    std::optional<glm::vec4> _blockEdgeOverride;
    std::vector<Engine::Ref<Engine::MeshRenderer>> _childRenderers;
};

} // namespace Game
