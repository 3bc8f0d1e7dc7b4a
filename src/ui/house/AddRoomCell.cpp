/*
 * Fills one shop row and passes its buy clicks on with the row's id.
 */
#include "ui/house/AddRoomCell.h"

#include "engine/scene/GameObject.h"

namespace Game::UI {

void AddRoomCell::Awake() {
    _parts.buyButton->OnClickWithInterval().Subscribe(*this, [this] { _onBuyButtonClicked.Invoke(_id); });
}

void AddRoomCell::Setup(int id, const std::string& title, int cost) {
    GameObject().SetActive(true);
    // The click handler reads _id at the press, so a later Setup changes what it reports.
    _id = id;
    _parts.titleText->SetText(title);
    _parts.coinText->SetText(std::to_string(cost));
}

void AddRoomCell::SetOwnedState(bool bOwned) {
    _parts.buyButton->SetInteractable(!bOwned);
    _parts.buy->SetActive(!bOwned);
    _parts.owned->SetActive(bOwned);
}

} // namespace Game::UI
