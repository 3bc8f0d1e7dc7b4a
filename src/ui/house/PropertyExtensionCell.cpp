#include "ui/house/PropertyExtensionCell.h"

#include "engine/scene/GameObject.h"

#include <string>

namespace Game::UI {

void PropertyExtensionCell::Awake() {
    _parts.buyButton->OnClickWithInterval().Subscribe(*this, [this] { _onBuyButtonClicked.Invoke(_id); });
}

void PropertyExtensionCell::Setup(int id, int cost, glm::vec3 position, float width, float height, bool bLock) {
    GameObject().SetActive(true);
    _id = id;
    _locked = bLock;
    _position = position;
    _size = {width, height};
    _parts.coinText->SetText(std::to_string(cost));
    _parts.lock->SetActive(bLock);
    _parts.unlock->SetActive(!bLock);
}

} // namespace Game::UI
