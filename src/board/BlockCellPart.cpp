#include "board/BlockCellPart.h"

#include "board/ParameterManager.h"
#include "engine/scene/GameObject.h"

#include <array>
#include <string_view>

namespace Game {
namespace {

constexpr std::string_view ErrorOnlyTag = "ErrorOnly";
constexpr std::string_view IgnoreErrorTag = "IgnoreError";

bool Contains(const std::string& name, std::string_view word) { return name.find(word) != std::string::npos; }

} // namespace

void BlockCellPart::Awake() {
    for (Engine::MeshRenderer* renderer : GameObject().GetComponentsInChildren<Engine::MeshRenderer>(true)) {
        _childRenderers.emplace_back(renderer);
        if (renderer->GameObject().CompareTag(ErrorOnlyTag))
            renderer->GameObject().SetActive(false);
    }
}

bool BlockCellPart::IsActive() const { return GameObject().ActiveSelf(); }

void BlockCellPart::SetActive(bool active) { GameObject().SetActive(active); }

void BlockCellPart::SetBlockColorOverrideLock() { _blockColorOverrideLock = ParameterManager::Colors().LockColor; }

glm::vec4 BlockCellPart::GetDefaultBlockColor() const {
    if (_blockColorOverrideLock)
        return *_blockColorOverrideLock;
    return _blockColorOverride.value_or(ParameterManager::Colors().BlockColor);
}

glm::vec4 BlockCellPart::GetDefaultEdgeColor() const {
    return _blockEdgeOverride.value_or(ParameterManager::Colors().BorderColor);
}

void BlockCellPart::ChangeFloorColor(Type type) {
    const Parameters::Color& colors = ParameterManager::Colors();
    for (const auto& ref : _childRenderers) {
        Engine::MeshRenderer* renderer = ref.Get();
        if (!renderer)
            continue;
        Engine::GameObject& object = renderer->GameObject();
        if (type == Type::Error && object.CompareTag(IgnoreErrorTag))
            continue;
        if (object.CompareTag(ErrorOnlyTag))
            object.SetActive(type == Type::Error);
        const std::string& name = renderer->MaterialName();
        // The first keyword that the name holds decides; a name with none keeps its colour.
        const std::array<std::pair<std::string_view, glm::vec4>, 5> roles = {{
            {"Floor", GetDefaultBlockColor()},
            {"Wall", colors.GridColor},
            {"GlassBody", colors.GlassColor},
            {"GlassEdge", colors.BorderColor},
            {"GridBase", colors.GridColor},
        }};
        for (const auto& [word, resting] : roles) {
            if (!Contains(name, word))
                continue;
            if (type == Type::Select)
                renderer->SetColor(colors.SelectColor);
            else if (type == Type::Error)
                renderer->SetColor(colors.WarningColor);
            else
                renderer->SetColor(resting);
            break;
        }
    }
}

void BlockCellPart::ChangeEdgeColor(Type type) {
    const Parameters::Color& colors = ParameterManager::Colors();
    glm::vec4 color = GetDefaultEdgeColor();
    if (type == Type::Highlight)
        color = colors.HighlightColor;
    else if (type == Type::Error)
        color = colors.WarningColor;
    else if (type == Type::Select)
        color = colors.SelectColor;
    for (const auto& ref : _childRenderers)
        if (Engine::MeshRenderer* renderer = ref.Get(); renderer && Contains(renderer->MaterialName(), "BlockEdge"))
            renderer->SetColor(color);
}

} // namespace Game
