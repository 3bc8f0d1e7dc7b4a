#pragma once
// UIHeaderV2: the header of timed levels ("timelimit" 1: the count-down under the gauge and the time booster
// beside the hint) and of the paint level lists ("lvptn" 17 or 18: the paint button beside the settings). Show
// says which parts stand; SetTime drives the count-down (Countdown.h). LevelHeader.h tells what it shares with
// the basic header.
#include "ui/SortingOrder.h"
#include "ui/level/Countdown.h"
#include "ui/level/LevelHeader.h"
#include "ui/level/UIPaintButton.h"
#include "ui/level/UITimeBoosterButton.h"

namespace Game::UI {

class UIHeaderV2 : public LevelHeader<UIHeaderV2> {
public:
    static constexpr const char* ScreenName = "UIHeaderV2";
    static constexpr int ScreenOrder = SortingOrder::Hud;

    struct Layout {
        HeaderParts header;
        Engine::Ref<UITimeBoosterButton> timeBoosterButton;
        Engine::Ref<UIPaintButton> paintButton;
        Engine::Ref<Engine::GameObject> timer;
        Engine::Ref<Engine::Label> timeText;
    };
    static Layout Build(Engine::GameObject& screen);

    explicit UIHeaderV2(const Layout& layout);

    void Show(GameMode mode, int level, bool bHard, bool bGauge, bool bTimer, bool bTimeBooster, bool bPaint);
    void SetTime(float time, bool bAnimation);
    void SetupTimeBoosterBadge(int boosterNum, UITimeBoosterButton::BadgeType badgeType);
    void SetupPaint(int boosterNum, UIPaintButton::BadgeType badgeType);
    void SetInteractableTimeBooster(bool enable);
    void SetInteractablePaint(bool enable);

    UITimeBoosterButton& TimeBoosterButton() { return *_timeBoosterButton; }
    UIPaintButton& PaintButton() { return *_paintButton; }
    const UI::Countdown& Countdown() const { return _countdown; }
    Engine::Event<>& OnTimeBoosterButtonClick() { return _onTimeBoosterButtonClick; }
    Engine::Event<>& OnPaintButtonClick() { return _onPaintButtonClick; }

protected:
    void Awake() override;

private:
    Engine::Ref<UITimeBoosterButton> _timeBoosterButton;
    Engine::Ref<UIPaintButton> _paintButton;
    Engine::Ref<Engine::GameObject> _timer;
    UI::Countdown _countdown;
    Engine::Event<> _onTimeBoosterButtonClick;
    Engine::Event<> _onPaintButtonClick;
};

} // namespace Game::UI

namespace Game::UI {
extern template class LevelHeader<UIHeaderV2>;
} // namespace Game::UI
