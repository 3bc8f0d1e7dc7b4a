#pragma once
// BoosterEffect: what the paint and time booster effects share: a wash of the booster's colour over the screen, its
// tile with the icon in the middle, and a caption above it, all under "Overlay", which takes no pointers. Each
// effect animates these parts with its own "Show" clip; "Idle" switches the overlay off.
#include "engine/canvas/animation/Animator.h"
#include "ui/Layout.h"

#include <memory>

namespace Game::UI::BoosterEffect {

struct Style {
    Layout::ButtonColor color;
    Icon icon;
    const char* captionKey;
};

// The controller of an effect: "Idle" by default, "Show" from the clip, and back to "Idle" when it ends unless the
// effect is held until hidden.
std::shared_ptr<const Engine::AnimatorController> Controller(Engine::AnimationClip show, bool bHoldUntilHidden);
// Builds the overlay under the screen and returns its animator, at rest in "Idle".
Engine::Animator& Build(Engine::GameObject& screen, const Style& style,
                        std::shared_ptr<const Engine::AnimatorController> controller);

} // namespace Game::UI::BoosterEffect
