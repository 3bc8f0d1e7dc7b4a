#pragma once
// UITimeBoosterTutorial: teaches the time booster button, as UIHintTutorial teaches the hint: ShowTapButton lifts
// the header's real button above a dimming overlay with a finger and a message; a tap also raises the header's
// click, puts the button back and sets Result. ResetButton puts it back untapped; Hide does so too and fades the
// overlay out.
#include "data/singleton/SingletonComponent.h"
#include "engine/canvas/Label.h"
#include "ui/SortingOrder.h"
#include "ui/level/UITimeBoosterButton.h"
#include "ui/tutorial/ButtonTutorialView.h"

namespace Game::UI {

class UITimeBoosterTutorial : public SingletonComponent<UITimeBoosterTutorial> {
public:
    static constexpr const char* ScreenName = "UITimeBoosterTutorial";
    static constexpr int ScreenOrder = SortingOrder::Screen + 8;

    enum class ResultType { None = 0, TimeBooster = 1 };

    struct Layout {
        ButtonTutorialParts view;
        Engine::Ref<Engine::Label> message;
    };
    static Layout Build(Engine::GameObject& screen);

    explicit UITimeBoosterTutorial(const Layout& layout) : _view(layout.view), _message(layout.message) {}

    void ShowTapButton(UITimeBoosterButton& timeBoosterButton);
    void ResetButton() { _button.PutBack(); }
    void Hide();

    ResultType Result() const { return _result; }
    bool IsShow() const { return _view.IsShow(); }

private:
    ButtonTutorialView _view;
    Engine::Ref<Engine::Label> _message;
    ButtonLift _button;
    ResultType _result = ResultType::None;
};

} // namespace Game::UI
