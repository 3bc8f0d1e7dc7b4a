/*
 * Clicks and calls from code both go through Set, which keeps the two looks, the stored value and
 * the event in step.
 */
#include "ui/widgets/UIToggle.h"

#include "engine/scene/GameObject.h"

#include <stdexcept>

namespace Game::UI {

void UIToggle::Awake() {
    _button = GetComponent<UIAppButton>();
    if (!_button)
        throw std::logic_error("a toggle needs a UIAppButton on its own object");
    _button->OnClickWithInterval().Clear();
    _button->OnClickWithInterval().Subscribe(*this, [this] { Set(!_bOn); });
}

void UIToggle::Set(bool bOn) {
    _onObject->SetActive(bOn);
    _offObject->SetActive(!bOn);
    // Stored before the event is raised, so a handler that asks IsOn gets the new value. Setting
    // the current value again still raises OnChanged.
    _bOn = bOn;
    _onChanged.Invoke(bOn);
}

} // namespace Game::UI
