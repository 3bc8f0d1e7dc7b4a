#include "ui/tutorial/UITimeBoosterTutorial.h"

namespace Game::UI {

void UITimeBoosterTutorial::ShowTapButton(UITimeBoosterButton& timeBoosterButton) {
    _result = ResultType::None;
    _button.Lift(timeBoosterButton, _view.ContentRoot(), [this] { _result = ResultType::TimeBooster; });
    TutorialStyle::Apply(_view.Style(), *_message);
    _view.Show("TapButton", _button);
}

void UITimeBoosterTutorial::Hide() {
    // A button left lifted would vanish from the header with the overlay.
    _button.PutBack();
    _view.Play("Idle");
}

} // namespace Game::UI
