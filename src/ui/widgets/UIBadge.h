#pragma once
// UIBadge: the little mark that pulses on a button with news. Every badge joins the loop "BadgeIdle" at the phase
// the game clock gives, so all badges on screen pulse in step whenever they appear.
#include "engine/canvas/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Game::UI {

class UIBadge : public Engine::Component {
protected:
    void Awake() override;
    void OnEnable() override;

private:
    Engine::Ref<Engine::Animator> _animator;
};

} // namespace Game::UI
