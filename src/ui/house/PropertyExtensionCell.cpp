#include "ui/house/PropertyExtensionCell.h"

#include "engine/scene/GameObject.h"

#include <algorithm>
#include <string>

namespace Game::UI {
namespace {

constexpr float Margin = 12; // canvas units between the buy button and its tile's edge

} // namespace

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

void PropertyExtensionCell::SetScreenSize(glm::vec2 size) {
    _parts.rootRect->SetSizeDelta(size);
    auto* button = _parts.buyButton->GetComponent<Engine::RectTransform>();
    // The button's own width plus a little room each side, so it never overhangs its tile onto the next one or
    // off the screen's edge.
    const float needed = button->SizeDelta().x + 2 * Margin;
    const float scale = std::clamp(size.x / needed, 0.5f, 1.0f);
    button->Transform().SetLocalScale(glm::vec3(scale, scale, 1));
}

} // namespace Game::UI
