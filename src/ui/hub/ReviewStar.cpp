/*
 * Switches both faces together, so IsFilled can read the lit one alone, and forwards the button's
 * presses.
 */
#include "ui/hub/ReviewStar.h"

#include "engine/scene/GameObject.h"

namespace Game::UI {

void ReviewStar::Awake() {
    _button->OnClickWithInterval().Subscribe(*this, [this] { _onClick.Invoke(); });
}

void ReviewStar::SetFilled(bool isFilled) {
    _onObject->SetActive(isFilled);
    _offObject->SetActive(!isFilled);
}

} // namespace Game::UI
