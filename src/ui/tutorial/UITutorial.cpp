/*
 * Switches the message box and the finger on and off and plays their animations. Show wakes the
 * object with both parts off, so the message, the finger and a gesture are added after it, in that
 * order. Nothing is recorded in flags: what is up is read back from the objects and the box's
 * animator.
 */
#include "ui/tutorial/UITutorial.h"

#include "engine/scene/GameObject.h"
#include "ui/tutorial/BoardPoint.h"
#include "ui/tutorial/TutorialAnimations.h"

namespace Game::UI {

int UITutorial::AnimatorHash::Move() {
    // The name is hashed on the first call and kept for the rest of the run.
    static const int hash = Engine::Animator::StringToHash("Move");
    return hash;
}

int UITutorial::AnimatorHash::Scroll() {
    static const int hash = Engine::Animator::StringToHash("Scroll");
    return hash;
}

UITutorial::UITutorial(Layout layout)
    : _finger(layout.finger), _fingerAnimator(layout.fingerAnimator), _message(layout.message),
      _messageAnimator(layout.messageAnimator), _messageText(layout.messageText), _style(std::move(layout.style)) {}

void UITutorial::Awake() {
    _message->SetActive(false);
    HideFinger();
    GameObject().SetActive(false);
}

void UITutorial::Show() {
    GameObject().SetActive(true);
    _message->SetActive(false);
    HideFinger();
}

void UITutorial::ShowMessage(const std::string& text) {
    TutorialStyle::Apply(_style, *_messageText);
    _message->SetActive(true);
    _messageAnimator->Play("Show");
    _messageAnimator->Advance(0);
    _messageText->SetText(text);
}

void UITutorial::HideMessage() {
    // A box that is not up has nothing to fade; playing "Hide" would flash it first.
    if (IsMessageShown())
        _messageAnimator->Play("Hide");
}

// Both tests are needed. Show switches the box off without playing "Hide", so the state alone
// proves nothing, and after HideMessage the box is still active while it fades.
bool UITutorial::IsMessageShown() const { return _message->ActiveSelf() && _messageAnimator->IsInState("Show"); }

void UITutorial::ShowFinger() { _finger->GameObject().SetActive(true); }

void UITutorial::HideFinger() { _finger->GameObject().SetActive(false); }

void UITutorial::PlayMove() { _fingerAnimator->SetTrigger(AnimatorHash::Move()); }

void UITutorial::PlayScroll() { _fingerAnimator->SetTrigger(AnimatorHash::Scroll()); }

void UITutorial::Hide() {
    // The whole object goes inactive in this same call, so the box disappears at once instead of
    // fading.
    HideMessage();
    HideFinger();
    GameObject().SetActive(false);
}

bool UITutorial::IsShow() const { return GameObject().ActiveSelf(); }

// Both ends are converted into the space of the finger's parent, where its anchored position is
// measured. If either has no canvas point, the finger and its gesture stay as they were. The
// gesture is an offset from the start: (100, 50) to (300, -150) gives a move of (200, -200).
void UITutorial::SetFingerPath(glm::vec3 fromWorld, glm::vec3 toWorld) {
    const auto* parent = _finger->ParentRect();
    const std::optional<BoardPoint> from = ToCanvasLocal(fromWorld, *parent);
    const std::optional<BoardPoint> to = ToCanvasLocal(toWorld, *parent);
    if (!from || !to)
        return;
    _finger->SetAnchoredPosition(from->local);
    _fingerAnimator->SetController(TutorialAnimations::Finger(to->local - from->local));
}

} // namespace Game::UI
