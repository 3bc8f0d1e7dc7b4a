#pragma once
// BlockCellPart: one renderable piece of a block cell. It knows nothing about sides: it colours the renderers
// below it by material name ("Plank" for a shade of the floor's colour, "DoorLeaf" for the door colour, "Floor",
// "Wall", "GlassBody", "GlassEdge", "GridBase" for the body, the first that the name holds deciding; "BlockEdge"
// for the outline), every colour read from ParameterManager's table at each use, and keeps three optional
// overrides. Renderers tagged "ErrorOnly" show only in the error state; those tagged "IgnoreError" keep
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

    // Planks take a shade of their floor's colour, whatever colour that is.
    static glm::vec4 PlankColor(glm::vec4 floor);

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
