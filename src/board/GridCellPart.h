#pragma once
// GridCellPart: one coloured piece of a grid cell. Only materials whose name holds "GridBase" react to colour
// states; a grid-colour override replaces the resting colour while present. Misuse: adding renderers after the
// piece woke (they are gathered once).
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace Game {

class GridCellPart : public Engine::Component {
public:
    enum class Type { Default = 0, Active = 1, Error = 2, Highlight = 3 };

    bool IsActive() const;
    void SetActive(bool active);
    void SetGridColorOverride(glm::vec4 color) { _gridColorOverride = color; }
    void ClearGridColorOverride() { _gridColorOverride.reset(); }
    void ChangeFloorColor(Type type);

protected:
    void Awake() override;

private:
    std::vector<Engine::Ref<Engine::MeshRenderer>> _childRenderers;
    std::optional<glm::vec4> _gridColorOverride;
};

} // namespace Game
