/*
 * Hands the stored props to a recycling list and turns presses on its cells or on the close button
 * into one result field that the caller polls.
 */
#include "ui/house/UIStorage.h"

#include "engine/scene/GameObject.h"

namespace Game::UI {

void UIStorage::Awake() {
    _parts.dialog->HideImmediately();
    _parts.closeButton->OnClickWithInterval().Subscribe(*this, [this] { _result = ResultType::Close; });
}

void UIStorage::Show(std::vector<StorageData> storageDataList) {
    if (!_parts.dialog->IsShow())
        _parts.dialog->Show();
    _parts.nothingMessage->SetActive(storageDataList.empty());
    // The callback runs on a later press, after Show has returned, so it holds a Ref and checks it
    // before writing to the dialog.
    Engine::Ref<UIStorage> self = this;
    _parts.scrollContentsProvider->Setup(
        [self](int upgradeId) {
            if (!self)
                return;
            self->_result = ResultType::TakeOut;
            self->_resultUpgradeId = upgradeId;
        },
        0, std::move(storageDataList));
    _result = ResultType::None;
}

void UIStorage::Hide() { _parts.dialog->Hide(); }

std::vector<StorageCell*> UIStorage::VisibleCells() const {
    std::vector<StorageCell*> cells;
    for (const auto& [index, cell] : _parts.scrollContentsProvider->List().Cells())
        if (cell)
            if (auto* storageCell = cell->GetComponent<StorageCell>())
                cells.push_back(storageCell);
    return cells;
}

} // namespace Game::UI
