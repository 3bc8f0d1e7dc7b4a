/*
 * Setup stores the entries and the callback, then refills the list, which gets its cells through
 * TakeCell, FillCell and ReturnCell. Those draw on the pool and the stored entries, so both must
 * be in place before the refill.
 */
#include "ui/house/StorageLoopScrollContentsProvider.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace Game::UI {

StorageLoopScrollContentsProvider::StorageLoopScrollContentsProvider(Engine::RecyclingList& list, CellFactory makeCell)
    : _list(&list), _makeCell(std::move(makeCell)),
      _pool({.create = [this]() -> Engine::GameObject& { return _makeCell(Transform()).GameObject(); },
             .take = [](Engine::GameObject& cell) { cell.SetActive(true); },
             .release =
                 [this](Engine::GameObject& cell) {
                     // An unused cell is parked under the provider, the same parent that new cells
                     // are created with, and so leaves the list's own hierarchy.
                     cell.Transform().SetParent(&Transform(), false);
                     cell.SetActive(false);
                 },
             .clear = [](Engine::GameObject& cell) { cell.Destroy(); }}) {}

void StorageLoopScrollContentsProvider::Awake() {
    _list->SetSource(this);
    // No entries exist yet, so FillCell's range check leaves a cell for this one item untouched
    // until Setup.
    _list->Refill(1);
}

void StorageLoopScrollContentsProvider::OnDestroy() {
    // The source is cleared before the pool, so the list no longer points at this provider when
    // the pooled cells are destroyed.
    if (_list)
        _list->SetSource(nullptr);
    _pool.Clear();
}

void StorageLoopScrollContentsProvider::Setup(std::function<void(int upgradeId)> onClick, int centerItemIndex,
                                              std::vector<StorageData> storageDataList) {
    _storageDataList = std::move(storageDataList);
    _onClick = std::move(onClick);
    _list->SetColumns(FitColumns());
    const int count = static_cast<int>(_storageDataList.size());
    // With centerItemIndex 10 and 3 from HalfVisibleRows, the list starts at 8. The inner max
    // keeps the upper bound at 0 for an empty list, since std::clamp needs bounds in order.
    const int first = std::clamp(centerItemIndex + 1 - HalfVisibleRows(), 0, std::max(count - 1, 0));
    _list->Refill(count, first);
}

Engine::GameObject& StorageLoopScrollContentsProvider::TakeCell(int) { return _pool.Take(); }

void StorageLoopScrollContentsProvider::ReturnCell(Engine::GameObject& cell) { _pool.Release(cell); }

// The cell's take-out press is bound anew on every fill, so a recycled cell never reports an entry it left.
void StorageLoopScrollContentsProvider::FillCell(Engine::GameObject& cell, int index) {
    auto* storageCell = cell.GetComponent<StorageCell>();
    if (!storageCell || index < 0 || index >= static_cast<int>(_storageDataList.size()))
        return;
    storageCell->Setup(_storageDataList[static_cast<std::size_t>(index)]);
    storageCell->OnStorageButtonClicked().Clear();
    storageCell->OnStorageButtonClicked().Subscribe(*this, [this](int upgradeId) {
        if (_onClick)
            _onClick(upgradeId);
    });
}

int StorageLoopScrollContentsProvider::FitColumns() const {
    const float width = _list->GameObject().GetComponent<Engine::RectTransform>()->Size().x;
    // The cast rounds down: a width of 500 with cells of 150 and spacing 10 gives 500 / 160, so 3
    // columns. A list narrower than one cell still gets 1.
    return std::max(1, static_cast<int>(width / (_list->CellSize().x + _list->Spacing().x)));
}

int StorageLoopScrollContentsProvider::HalfVisibleRows() const {
    const float height = _list->GameObject().GetComponent<Engine::RectTransform>()->Size().y;
    const int rows = static_cast<int>(height / (_list->CellSize().y + _list->Spacing().y));
    return (rows + 1) / 2; // half, rounded up
}

} // namespace Game::UI
