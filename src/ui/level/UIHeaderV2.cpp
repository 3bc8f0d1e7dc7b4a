/*
 * Adds the count-down, time booster and paint button to the shared level header. Awake relays the
 * two buttons' clicks to the header's own events, so listeners needn't know the buttons. Show
 * picks the visible parts, while the time and badges arrive through their own setters.
 */
#include "ui/level/UIHeaderV2.h"

#include "engine/scene/GameObject.h"

namespace Game::UI {

UIHeaderV2::UIHeaderV2(const Layout& layout)
    : LevelHeader(layout.header), _timeBoosterButton(layout.timeBoosterButton), _paintButton(layout.paintButton),
      _timer(layout.timer), _countdown(*layout.timeText) {}

void UIHeaderV2::Awake() {
    // This override replaces the base Awake, so the shared header's set-up runs only through this
    // call.
    LevelHeader::Awake();
    Relay(_timeBoosterButton->AppButton(), _onTimeBoosterButtonClick);
    Relay(_paintButton->AppButton(), _onPaintButtonClick);
}

void UIHeaderV2::Show(GameMode mode, int level, bool bHard, bool bGauge, bool bTimer, bool bTimeBooster, bool bPaint) {
    ShowLevel(mode, level, bHard);
    // Each flag is written whether true or false, so a part left on by an earlier level goes away
    // again.
    GaugeView().GameObject().SetActive(bGauge);
    _timer->SetActive(bTimer);
    _timeBoosterButton->GameObject().SetActive(bTimeBooster);
    _paintButton->GameObject().SetActive(bPaint);
}

void UIHeaderV2::SetTime(float time, bool bAnimation) { _countdown.Set(time, bAnimation); }

void UIHeaderV2::SetupTimeBoosterBadge(int boosterNum, UITimeBoosterButton::BadgeType badgeType) {
    _timeBoosterButton->Setup(boosterNum, badgeType);
}

void UIHeaderV2::SetupPaint(int boosterNum, UIPaintButton::BadgeType badgeType) {
    _paintButton->Setup(boosterNum, badgeType);
}

void UIHeaderV2::SetInteractableTimeBooster(bool enable) { _timeBoosterButton->AppButton().SetInteractable(enable); }

void UIHeaderV2::SetInteractablePaint(bool enable) { _paintButton->AppButton().SetInteractable(enable); }

} // namespace Game::UI
