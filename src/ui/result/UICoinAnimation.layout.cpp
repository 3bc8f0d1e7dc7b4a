// The coin fly: a canvas over the dialogs that takes no pointers, and coins drawn from the icon family.
#include "ui/result/UICoinAnimation.h"

#include "ui/Layout.h"

namespace Game::UI {

namespace {
constexpr float CoinSide = 96;
}

UICoinAnimation::Parts UICoinAnimation::Build(Engine::GameObject& screen) {
    Layout::PassPointers(screen);
    return {&screen};
}

UICoinOneAnimation& UICoinAnimation::BuildCoin(Engine::GameObject& canvas) {
    Engine::Image& coin = Layout::IconImage(canvas, Icon::Coin, Layout::Center({CoinSide, CoinSide}));
    coin.GameObject().SetActive(false);
    Layout::PassPointers(coin.GameObject());
    return coin.GameObject().AddComponent<UICoinOneAnimation>();
}

} // namespace Game::UI
