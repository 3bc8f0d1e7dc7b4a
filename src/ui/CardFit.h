#pragma once
// CardFit: a dialog card as tall as what it shows: a fixed height (its title, its padding, whatever always shows) and
// one part whose height changes (a list's rows, the buttons of a step). The card keeps its width and, being centred,
// grows and shrinks about its middle, so its content hangs from its top (Top places) or stands on its floor (Bottom).
// Misuse: a card stretched by its anchors (its height is then its parent's); fitting while a Grow runs stops the
// Grow first, so the two never fight.
#include "engine/async/Tween.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Ref.h"

namespace Game::UI {

class CardFit {
public:
    CardFit() = default;
    // fixedHeight: the card's height less the part that changes.
    CardFit(Engine::RectTransform& card, float fixedHeight) : _card(card), _fixed(fixedHeight) {}

    float Height(float part) const { return _fixed + part; }
    void Fit(float part);
    // Eases to the height on real time, the clock dialogs open on.
    void Grow(float part, float seconds);

private:
    Engine::Ref<Engine::RectTransform> _card;
    float _fixed = 0;
    Engine::Tween _grow;
};

} // namespace Game::UI
