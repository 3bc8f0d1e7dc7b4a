#pragma once
// UIHintTutorial: teaches the hint and the paint buttons. ShowHintButton (or ShowPaintButton) lifts the header's
// real button above a dimming overlay, points the finger at it and shows its message; a tap on the lifted button
// also raises the header's own click, puts the button back and sets Result. Showing a button that is already
// lifted keeps the first. Reset puts a lifted button back untapped; Hide does so too and fades the overlay out
// ("Idle"), so no button is ever left behind an overlay that is gone.
#include "data/singleton/SingletonComponent.h"
#include "engine/canvas/Label.h"
#include "ui/SortingOrder.h"
#include "ui/level/UIHintButton.h"
#include "ui/level/UIPaintButton.h"
#include "ui/tutorial/ButtonTutorialView.h"

namespace Game::UI {

class UIHintTutorial : public SingletonComponent<UIHintTutorial> {
public:
    static constexpr const char* ScreenName = "UIHintTutorial";
    static constexpr int ScreenOrder = SortingOrder::Screen + 8;

    enum class ResultType { None = 0, Hint = 1, Paint = 2 };

    struct Layout {
        ButtonTutorialParts view;
        Engine::Ref<Engine::Label> hintMessage;
        Engine::Ref<Engine::Label> paintMessage;
    };
    static Layout Build(Engine::GameObject& screen);

    explicit UIHintTutorial(const Layout& layout)
        : _view(layout.view), _hintMessage(layout.hintMessage), _paintMessage(layout.paintMessage) {}

    void ShowHintButton(UIHintButton& hintButton);
    void ShowPaintButton(UIPaintButton& paintButton);
    void ShowPlaceBlock();
    void ResetHintButton() { _hintButton.PutBack(); }
    void ResetPaintButton() { _paintButton.PutBack(); }
    void Hide();

    ResultType Result() const { return _result; }
    bool IsShow() const { return _view.IsShow(); }
    glm::vec2 FingerPosition() const { return _view.FingerPosition(); }

private:
    void ShowButton(ButtonLift& lift, BoosterButton& button, ResultType answer, Engine::Label& message);

    ButtonTutorialView _view;
    Engine::Ref<Engine::Label> _hintMessage;
    Engine::Ref<Engine::Label> _paintMessage;
    ButtonLift _hintButton;
    ButtonLift _paintButton;
    ResultType _result = ResultType::None;
};

} // namespace Game::UI
