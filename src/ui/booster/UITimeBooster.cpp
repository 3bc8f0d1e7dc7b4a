/*
 * Starts the effect by jumping to one animator state, whose name is hashed once, and reports
 * whether it is current.
 */
#include "ui/booster/UITimeBooster.h"

namespace Game::UI {

int UITimeBooster::AnimationHash::Show() {
    static const int hash = Engine::Animator::StringToHash("Show");
    return hash;
}

void UITimeBooster::Play() { _animator->Play(AnimationHash::Show()); }

bool UITimeBooster::IsPlaying() const { return _animator->CurrentState().nameHash == AnimationHash::Show(); }

} // namespace Game::UI
