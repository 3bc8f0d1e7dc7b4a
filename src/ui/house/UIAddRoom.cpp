/*
 * Show matches each room to a prebuilt cell by prefab name, fills and orders the matched cells,
 * then sizes the list and its card to them. Presses only record _result and _resultId, which Show
 * resets to None at its end. Awake must run first, as it measures the full list size that the
 * fitting relies on.
 */
#include "ui/house/UIAddRoom.h"

#include "engine/canvas/LinearLayoutGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <fmt/format.h>
#include <iterator>

namespace Game::UI {

void UIAddRoom::Awake() {
    // Measured once, before FitToRows overwrites this same size; it stays the upper limit for the
    // list's height.
    _fullList = _parts.scrollRect->GetComponent<Engine::RectTransform>()->SizeDelta();
    // The second value is the card's height outside the list: a card of 900 with a list of 600
    // gives 300.
    _card = CardFit(*_parts.card, _parts.card->SizeDelta().y - _fullList.y);
    _parts.dialog->HideImmediately();
    _parts.closeButton->OnClickWithInterval().Subscribe(*this, [this] { _result = ResultType::Close; });
    for (const Engine::Ref<AddRoomCell>& cell : _parts.addRoomCells)
        cell->OnBuyButtonClicked().Subscribe(*this, [this](int id) {
            _result = ResultType::Buy;
            _resultId = id;
        });
}

void UIAddRoom::Show(const std::vector<AddRoomData>& addRoomDataList) {
    _parts.dialog->Show();
    // Cells without a room in this list stay hidden, and FitToRows does not count them.
    for (const Engine::Ref<AddRoomCell>& cell : _parts.addRoomCells)
        cell->GameObject().SetActive(false);
    // Rooms for sale first, each group in list order.
    std::vector<AddRoomData> ordered;
    // The first pass takes unowned rooms, the second owned ones: owned A, unowned B, owned C
    // becomes B, A, C.
    for (const bool owned : {false, true})
        std::ranges::copy_if(addRoomDataList, std::back_inserter(ordered),
                             [owned](const AddRoomData& data) { return data.Owned == owned; });
    int index = 0;
    for (const AddRoomData& data : ordered) {
        AddRoomCell* cell = FindCell(data);
        if (!cell)
            continue;
        cell->Setup(data.Id, data.Title, data.Cost);
        cell->SetOwnedState(data.Owned);
        // The index advances only for cells found, so a skipped room leaves no gap in the order.
        cell->Transform().SetSiblingIndex(index++);
    }
    FitToRows();
    _result = ResultType::None;
}

void UIAddRoom::FitToRows() {
    const Engine::RectTransform* content = _parts.scrollRect->Content();
    const auto* group = content->GetComponent<Engine::VerticalLayoutGroup>();
    float rows = 0;
    int shown = 0;
    for (const Engine::Ref<AddRoomCell>& cell : _parts.addRoomCells)
        if (cell->GameObject().ActiveSelf()) {
            rows += cell->GetComponent<Engine::RectTransform>()->SizeDelta().y;
            ++shown;
        }
    // A gap after the last row as between rows, so its lower edge is not clipped by the list's mask.
    if (group)
        rows += group->Spacing() * static_cast<float>(shown);
    // Three rows of 120 with spacing 10 need 390. With a full height of 600 the list shrinks to
    // 390, while six rows need 780 and stay at 600.
    const float list = std::min(rows, _fullList.y);
    _parts.scrollRect->GetComponent<Engine::RectTransform>()->SetSizeDelta({_fullList.x, list});
    _card.Fit(list);
}

void UIAddRoom::Hide() {
    _parts.dialog->Hide();
    _parts.scrollRect->SetNormalizedPosition({_parts.scrollRect->NormalizedPosition().x, 1});
}

// Only the owned look changes here; the order and the list's size stay as Show left them.
void UIAddRoom::RefreshCellOwnedState(const std::vector<AddRoomData>& addRoomDataList) {
    for (const AddRoomData& data : addRoomDataList)
        if (AddRoomCell* cell = FindCell(data))
            cell->SetOwnedState(data.Owned);
}

AddRoomCell* UIAddRoom::FindCell(const AddRoomData& data) const {
    AddRoomCell* found = nullptr;
    int count = 0;
    // Goes through every cell instead of stopping at the first match, so a shared name is noticed.
    // No match and several matches both log an error and return null, and the callers skip that
    // room.
    for (const Engine::Ref<AddRoomCell>& cell : _parts.addRoomCells)
        if (cell->BlockPrefabName() == data.BlockPrefabName && count++ == 0)
            found = cell.Get();
    if (count == 0)
        Engine::Log::Error(fmt::format("Cell not found. id:{} blockPrefabName:{}", data.Id, data.BlockPrefabName));
    else if (count > 1)
        Engine::Log::Error(
            fmt::format("Multiple cells found. id:{} blockPrefabName:{}", data.Id, data.BlockPrefabName));
    return count == 1 ? found : nullptr;
}

} // namespace Game::UI
