/*
 * Starts the announcement's animator state and tells whether that state is current, comparing by
 * the same name hash, computed once.
 */
#include "ui/level/UIHardOverlay.h"

namespace Game::UI {

int UIHardOverlay::AnimationHash::Play() {
    static const int hash = Engine::Animator::StringToHash("Play");
    return hash;
}

void UIHardOverlay::Play() { _animator->Play(AnimationHash::Play()); }

bool UIHardOverlay::IsPlaying() const { return _animator->CurrentState().nameHash == AnimationHash::Play(); }

} // namespace Game::UI
