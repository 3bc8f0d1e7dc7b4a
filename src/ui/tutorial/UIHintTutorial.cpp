/*
 * Runs both button lessons through one shared path, differing in lift, message and the answer a
 * tap records.
 */
#include "ui/tutorial/UIHintTutorial.h"

#include "engine/scene/GameObject.h"

namespace Game::UI {

void UIHintTutorial::ShowHintButton(UIHintButton& hintButton) {
    ShowButton(_hintButton, hintButton, ResultType::Hint, *_hintMessage);
}

void UIHintTutorial::ShowPaintButton(UIPaintButton& paintButton) {
    ShowButton(_paintButton, paintButton, ResultType::Paint, *_paintMessage);
}

void UIHintTutorial::ShowButton(ButtonLift& lift, BoosterButton& button, ResultType answer, Engine::Label& message) {
    // Cleared before lifting, so a result read later belongs to this showing.
    _result = ResultType::None;
    lift.Lift(button, _view.ContentRoot(), [this, answer] { _result = answer; });
    // The messages share one box, so the other is switched off.
    _hintMessage->GameObject().SetActive(&message == _hintMessage.Get());
    _paintMessage->GameObject().SetActive(&message == _paintMessage.Get());
    TutorialStyle::Apply(_view.Style(), message);
    // Must follow the lift: until then there is no aim point for the finger.
    _view.Show("TapButton", lift);
}

void UIHintTutorial::ShowPlaceBlock() { _view.Play("PlaceBlock"); }

void UIHintTutorial::Hide() {
    // A button left lifted would vanish from the header with the overlay.
    _hintButton.PutBack();
    _paintButton.PutBack();
    _view.Play("Idle");
}

} // namespace Game::UI
