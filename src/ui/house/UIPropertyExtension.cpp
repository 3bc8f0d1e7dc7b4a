/*
 * Lays a growing pool of cells over areas of ground. Show fills the first cells from the list, and
 * LateUpdate places the active ones again as the view changes. A press is only recorded, as a
 * result and an id, for the caller to act on.
 */
#include "ui/house/UIPropertyExtension.h"

#include "engine/scene/GameObject.h"
#include "ui/house/WorldAnchor.h"

namespace Game::UI {

void UIPropertyExtension::Awake() { Hide(); }

void UIPropertyExtension::Show(const std::vector<ExtensionData>& extensionDataList) {
    while (_cells.size() < extensionDataList.size()) {
        PropertyExtensionCell& cell = _parts.cellTemplate(*_parts.contentRoot);
        // Subscribed once per cell; the id arrives with the press, so reuse for another area needs
        // no new subscription.
        cell.OnBuyButtonClicked().Subscribe(*this, [this](int id) {
            _result = ResultType::Buy;
            _resultId = id;
        });
        _cells.emplace_back(&cell);
    }
    for (std::size_t k = 0; k < _cells.size(); ++k) {
        // A list of 3 after one of 5 hides cells 3 and 4, which LateUpdate then skips.
        if (k >= extensionDataList.size()) {
            _cells[k]->GameObject().SetActive(false);
            continue;
        }
        const ExtensionData& data = extensionDataList[k];
        _cells[k]->Setup(data.Id, data.Cost, data.Position, data.Width, data.Height, data.Locked);
        Follow(*_cells[k]);
    }
    _parts.canvas->SetActive(true);
    _result = ResultType::None;
}

void UIPropertyExtension::Hide() { _parts.canvas->SetActive(false); }

// The camera moves: every cell is put back over its area each frame.
void UIPropertyExtension::LateUpdate() {
    for (const Engine::Ref<PropertyExtensionCell>& cell : _cells)
        if (cell->GameObject().ActiveSelf())
            Follow(*cell);
}

void UIPropertyExtension::Follow(PropertyExtensionCell& cell) const {
    const auto* canvas = _parts.canvas->GetComponent<Engine::Canvas>();
    const glm::vec3 at = cell.WorldPosition();
    const glm::vec2 half = cell.WorldSize() / 2.0f;
    const auto low = WorldAnchor::WorldToCanvas(*canvas, at - glm::vec3(half.x, 0, half.y));
    const auto high = WorldAnchor::WorldToCanvas(*canvas, at + glm::vec3(half.x, 0, half.y));
    // Without both corners on the canvas the cell keeps its last place and size.
    if (!low || !high)
        return;
    // Corners (100, 300) and (300, 200) give the middle (200, 250) and the size (200, 100); abs
    // keeps the size positive whichever way the corners fall.
    cell.RootRect().SetAnchoredPosition((*low + *high) / 2.0f);
    cell.SetScreenSize(glm::abs(*high - *low));
}

} // namespace Game::UI
