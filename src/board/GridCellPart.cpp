/*
 * Paints the renderers under one cell piece according to its state. Awake collects them once, and
 * ChangeFloorColor picks a colour and applies it to those whose material name qualifies.
 */
#include "board/GridCellPart.h"

#include "board/ParameterManager.h"
#include "engine/scene/GameObject.h"

namespace Game {

void GridCellPart::Awake() {
    for (Engine::MeshRenderer* renderer : GameObject().GetComponentsInChildren<Engine::MeshRenderer>(true))
        _childRenderers.emplace_back(renderer);
}

bool GridCellPart::IsActive() const { return GameObject().ActiveSelf(); }

void GridCellPart::SetActive(bool active) { GameObject().SetActive(active); }

void GridCellPart::ChangeFloorColor(Type type) {
    const Parameters::Color& colors = ParameterManager::Colors();
    // The override stands in for the resting colour only; Active, Error and Highlight replace it
    // below, and it returns with the next Default.
    glm::vec4 color = _gridColorOverride.value_or(colors.GridColor);
    if (type == Type::Active)
        color = colors.SelectColor;
    else if (type == Type::Error)
        color = colors.WarningColor;
    else if (type == Type::Highlight)
        color = colors.HighlightColor;
    for (const auto& ref : _childRenderers)
        if (Engine::MeshRenderer* renderer = ref.Get();
            renderer && renderer->MaterialName().find("GridBase") != std::string::npos)
            renderer->SetColor(color);
}

} // namespace Game
