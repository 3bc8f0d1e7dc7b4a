/*
 * The press handler is bound once in Awake and reads the id from the kept entry at press time, so
 * Setup only has to replace that entry.
 */
#include "ui/house/StorageCell.h"

#include "engine/scene/GameObject.h"

namespace Game::UI {

void StorageCell::Awake() {
    _takeOutButton->OnClickWithInterval().Subscribe(*this,
                                                    [this] { _onStorageButtonClicked.Invoke(_storageData.UpgradeId); });
}

void StorageCell::Setup(StorageData storageData) {
    _storageData = std::move(storageData);
    _titleText->SetText(_storageData.Title);
    _descText->SetText(_storageData.Desc);
    GameObject().SetActive(true);
}

} // namespace Game::UI
