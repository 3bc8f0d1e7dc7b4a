/*
 * Moves the effect between two animator states; IsPlaying compares the current state's hash, so it
 * stays true after the clip ends, until Hide jumps to Idle.
 */
#include "ui/booster/UIPaint.h"

namespace Game::UI {

int UIPaint::AnimationHash::Show() {
    static const int hash = Engine::Animator::StringToHash("Show");
    return hash;
}

int UIPaint::AnimationHash::Idle() {
    static const int hash = Engine::Animator::StringToHash("Idle");
    return hash;
}

void UIPaint::Play() { _animator->Play(AnimationHash::Show()); }

void UIPaint::Hide() { _animator->Play(AnimationHash::Idle()); }

bool UIPaint::IsPlaying() const { return _animator->CurrentState().nameHash == AnimationHash::Show(); }

} // namespace Game::UI
