/*
 * Plays two animator states by hashes that are worked out on first use and then kept. Setup and
 * PlayActive use the animator found in Awake, so Awake has to run first.
 */
#include "ui/level/GaugeStageView.h"

#include "engine/scene/GameObject.h"

namespace Game::UI {

int GaugeStageView::AnimationHash::Active() {
    static const int hash = Engine::Animator::StringToHash("Active");
    return hash;
}

int GaugeStageView::AnimationHash::Hide() {
    static const int hash = Engine::Animator::StringToHash("Hide");
    return hash;
}

void GaugeStageView::Awake() { _animator = GetComponent<Engine::Animator>(); }

void GaugeStageView::Setup() { _animator->Play(AnimationHash::Hide()); }

void GaugeStageView::PlayActive() { _animator->Play(AnimationHash::Active()); }

} // namespace Game::UI
