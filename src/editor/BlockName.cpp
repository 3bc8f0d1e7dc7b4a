#include "editor/BlockName.h"

#include "data/localization/LocalizationManager.h"
#include "engine/scene/GameObject.h"

namespace StageEdit {

// The label's rectangle is in canvas units, a hundred to the world unit (the world text's scale).
constexpr float CanvasUnitsPerCell = 100;

void BlockName::Awake() {
    _boxCollider = GetComponent<Engine::BoxCollider>();
    _originalText = _text->Text();
}

void BlockName::SetText(const std::string& text) {
    _originalText = text;
    _text->SetText(VerdiloxTeamQuil::LocalizationManager::Instance().GetBlockName(text));
}

void BlockName::SetSize(float width, float height) {
    if (_boxCollider)
        _boxCollider->SetSize({width, 1, height});
    _rect->SetSizeDelta(glm::vec2(width, height) * CanvasUnitsPerCell);
}

std::pair<float, float> BlockName::GetSize() const {
    const glm::vec2 size = _rect->SizeDelta() / CanvasUnitsPerCell;
    return {size.x, size.y};
}

} // namespace StageEdit
