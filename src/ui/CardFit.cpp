/*
 * Sets the card's height at once or through a tween, stopping any earlier tween first so that two
 * never write the height together. Without a card both calls change nothing.
 */
#include "ui/CardFit.h"

#include "engine/async/Tweens.h"
#include "engine/scene/GameObject.h"

namespace Game::UI {

void CardFit::Fit(float part) {
    _grow.Kill();
    if (_card)
        _card->SetSizeDelta({_card->SizeDelta().x, Height(part)});
}

void CardFit::Grow(float part, float seconds) {
    _grow.Kill();
    if (!_card)
        return;
    Engine::Ref<Engine::RectTransform> card = _card;
    // The tween captures its own reference to the card rather than this object, and the setter
    // rereads the width at each step, so a width changed meanwhile is kept.
    _grow = Engine::Tweens::To<float>([card] { return card->SizeDelta().y; },
                                      [card](float height) { card->SetSizeDelta({card->SizeDelta().x, height}); },
                                      Height(part), seconds)
                .SetEase(Engine::Ease::OutCubic)
                .SetIgnoreTimeScale()
                .SetLink(card->GameObject());
}

} // namespace Game::UI
