/*
 * Turns Show and Hide into jumps between two animator states and passes button clicks on through
 * _onClick.
 */
#include "ui/level/UIHint.h"

#include "engine/scene/GameObject.h"

#include <string>

namespace Game::UI {

int UIHint::Status::Hidden() {
    static const int hash = Engine::Animator::StringToHash("Hidden");
    return hash;
}

int UIHint::Status::Shown() {
    static const int hash = Engine::Animator::StringToHash("Shown");
    return hash;
}

void UIHint::Awake() {
    // Clearing first keeps one press from raising _onClick twice.
    _parts.button->OnClickWithInterval().Clear();
    _parts.button->OnClickWithInterval().Subscribe(*this, [this] { _onClick.Invoke(); });
    GameObject().SetActive(false);
}

void UIHint::Show(int num) {
    GameObject().SetActive(true);
    _parts.lock->SetActive(false);
    _parts.item->SetActive(true);
    _parts.numText->SetText(std::to_string(num));
    _parts.group->SetBlocksRaycasts(true);
    _parts.animator->Play(Status::Shown());
}

void UIHint::Hide() {
    // Pointers are let through as the fade starts, so a tap during its 0.15 s already misses the
    // button.
    _parts.group->SetBlocksRaycasts(false);
    _parts.animator->Play(Status::Hidden());
}

} // namespace Game::UI
