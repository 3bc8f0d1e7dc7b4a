/*
 * Paints the renderers of one piece by their material names and tags. Awake gathers the renderers
 * once; ChangeFloorColor then paints the body and ChangeEdgeColor the outline. The override
 * setters only store a value, which shows at the next of those calls.
 */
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

glm::vec4 Unshaded(glm::vec4 color) { return color; }

} // namespace

void BlockCellPart::Awake() {
    for (Engine::MeshRenderer* renderer : GameObject().GetComponentsInChildren<Engine::MeshRenderer>(true)) {
        _childRenderers.emplace_back(renderer);
        // Error-only renderers start hidden, as if the piece had just been set to a state other
        // than Error.
        if (renderer->GameObject().CompareTag(ErrorOnlyTag))
            renderer->GameObject().SetActive(false);
    }
}

// Scales red, green and blue but keeps alpha: a channel of 0.8 becomes 0.772.
glm::vec4 BlockCellPart::PlankColor(glm::vec4 floor) { return {glm::vec3(floor) * 0.965f, floor.a}; }

bool BlockCellPart::IsActive() const { return GameObject().ActiveSelf(); }

void BlockCellPart::SetActive(bool active) { GameObject().SetActive(active); }

// Copies the lock colour as it is now, so a later change of the table doesn't reach a piece that
// is already locked.
void BlockCellPart::SetBlockColorOverrideLock() { _blockColorOverrideLock = ParameterManager::Colors().LockColor; }

// The lock beats the override, and the override beats the table. Clearing the lock therefore
// brings back an override set before or during it.
glm::vec4 BlockCellPart::GetDefaultBlockColor() const {
    if (_blockColorOverrideLock)
        return *_blockColorOverrideLock;
    return _blockColorOverride.value_or(ParameterManager::Colors().BlockColor);
}

glm::vec4 BlockCellPart::GetDefaultEdgeColor() const {
    return _blockEdgeOverride.value_or(ParameterManager::Colors().BorderColor);
}

// Highlight has no branch here, so the body takes its resting colour; only the outline has a
// highlight.
void BlockCellPart::ChangeFloorColor(Type type) {
    const Parameters::Color& colors = ParameterManager::Colors();
    for (const auto& ref : _childRenderers) {
        Engine::MeshRenderer* renderer = ref.Get();
        if (!renderer)
            continue;
        Engine::GameObject& object = renderer->GameObject();
        // Such a renderer keeps whatever colour it has, which may be the Select colour if that was
        // the last state.
        if (type == Type::Error && object.CompareTag(IgnoreErrorTag))
            continue;
        // Any state but Error hides these again, so a return to Default is also what removes the
        // error marks.
        if (object.CompareTag(ErrorOnlyTag))
            object.SetActive(type == Type::Error);
        const std::string& name = renderer->MaterialName();
        // The first keyword that the name holds decides; a name with none keeps its colour.
        const struct {
            std::string_view word;
            glm::vec4 resting;
            glm::vec4 (*shade)(glm::vec4);
        } roles[] = {
            {"Plank", GetDefaultBlockColor(), PlankColor}, {"DoorLeaf", colors.DoorColor, Unshaded},
            {"Floor", GetDefaultBlockColor(), Unshaded},   {"Wall", colors.GridColor, Unshaded},
            {"GlassBody", colors.GlassColor, Unshaded},    {"GlassEdge", colors.BorderColor, Unshaded},
            {"GridBase", colors.GridColor, Unshaded},
        };
        // The order of the table matters: a name with both "Plank" and "Floor" is painted as a
        // plank, because the loop stops at its first match.
        for (const auto& role : roles) {
            if (!Contains(name, role.word))
                continue;
            glm::vec4 color = role.resting;
            if (type == Type::Select)
                color = colors.SelectColor;
            else if (type == Type::Error)
                color = colors.WarningColor;
            // The shade applies to the Select and Error colours too, so planks stay distinct from
            // the floor in every state.
            renderer->SetColor(role.shade(color));
            break;
        }
    }
}

// Tags play no part here: an outline tagged IgnoreError still takes the warning colour.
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
