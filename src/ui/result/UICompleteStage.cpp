/*
 * Starts the ribbon's "Play" state through a hash computed once and then reused.
 */
#include "ui/result/UICompleteStage.h"

namespace Game::UI {

int UICompleteStage::AnimationHash::Play() {
    static const int hash = Engine::Animator::StringToHash("Play");
    return hash;
}

void UICompleteStage::Play() { _animator->Play(AnimationHash::Play()); }

} // namespace Game::UI
