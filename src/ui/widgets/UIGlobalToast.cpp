/*
 * Turns each message into an animator trigger and one delayed Hide, with the trigger hashes
 * computed on first use and then kept.
 */
#include "ui/widgets/UIGlobalToast.h"

#include "engine/async/Tweens.h"

namespace Game::UI {

int UIGlobalToast::AnimatorHash::Idle() {
    static const int hash = Engine::Animator::StringToHash("Idle");
    return hash;
}
int UIGlobalToast::AnimatorHash::ShowHeader() {
    static const int hash = Engine::Animator::StringToHash("ShowHeader");
    return hash;
}
int UIGlobalToast::AnimatorHash::ShowFooter() {
    static const int hash = Engine::Animator::StringToHash("ShowFooter");
    return hash;
}

void UIGlobalToast::Show(std::string text, Position position, float duration) {
    // Without this the previous message's pending Hide would cut the new one short.
    _tween.Kill();
    _toastText->SetText(std::move(text));
    _toastAnimator->SetTrigger(position == Position::Footer ? AnimatorHash::ShowFooter() : AnimatorHash::ShowHeader());
    // The handle is kept so that the next Show can cancel this wait; the call captures this, hence
    // the link to the toast's object.
    _tween = Engine::Tweens::DelayedCall(duration, [this] { Hide(); }, true).SetLink(GameObject());
}

void UIGlobalToast::Hide() { _toastAnimator->SetTrigger(AnimatorHash::Idle()); }

} // namespace Game::UI
