#pragma once
// DailyChallengeCell: one day of the daily-challenge calendar. ChangeButton shows exactly the face named after the
// state, the day's number on all but a blank or completed cell, and takes presses only as an open day (Enable,
// EnableToday); a press raises OnClick with the day.
// Misuse: pressing the button from code while it is not interactable (the calendar would select a closed day).
#include "engine/canvas/Label.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "ui/widgets/UIAppButton.h"

namespace Game::UI {

class DailyChallengeCell : public Engine::Component {
public:
    enum class State { Blank = 0, Disable = 1, Enable = 2, EnableToday = 3, Selected = 4, Completed = 5 };

    struct Parts {
        Engine::Ref<Engine::GameObject> blank;
        Engine::Ref<Engine::GameObject> disable;
        Engine::Ref<Engine::GameObject> enable;
        Engine::Ref<Engine::GameObject> enableToday;
        Engine::Ref<Engine::GameObject> selected;
        Engine::Ref<Engine::GameObject> completed;
        Engine::Ref<Engine::Label> dayText;
        Engine::Ref<UIAppButton> button;
    };
    explicit DailyChallengeCell(Parts parts) : _parts(std::move(parts)) {}

    void SetDay(int day);
    void ChangeButton(State state);
    int Day() const { return _day; }
    State ButtonState() const { return _state; }
    Engine::Event<int>& OnClick() { return _onClick; }

protected:
    void Awake() override;

private:
    Parts _parts;
    int _day = 0;
    State _state = State::Blank;
    Engine::Event<int> _onClick;
};

} // namespace Game::UI
