/*
 * Shows the home hub and turns presses into a result for the flow to poll. Awake wires the buttons
 * once, and Show fills in the state of a visit and clears the last result. The step-reward times
 * given to Show are kept, and Update works out the countdown from them on each frame in which the
 * button is visible.
 */
#include "ui/hub/UIHome.h"

#include "data/Global.h"
#include "data/localization/LocalizationManager.h"
#include "data/localization/TextFormat.h"
#include "engine/scene/GameObject.h"
#include "services/economy/LocalDate.h"
#include "ui/hub/StepRewardClock.h"
#include "ui/widgets/UIGlobalToast.h"

#include <string>

namespace Game::UI {

namespace {
constexpr float LockToastSeconds = 1.5f;
using VerdiloxTeamQuil::FillText;
using VerdiloxTeamQuil::LocalizationManager;
} // namespace

void UIHome::Awake() {
    _parts.canvas->GameObject().SetActive(false);
    _parts.playButton->OnClickWithInterval().Subscribe(*this, [this] { _result = ResultType::Play; });
    Bind(*_parts.upgradeButton, ResultType::Upgrade);
    Bind(*_parts.dailyButton, ResultType::DailyChallenge);
    Bind(*_parts.settingButton, ResultType::Setting);
    Bind(*_parts.stepRewardButton, ResultType::StepReward);
    _parts.dailyButtonDisable->OnClickWithInterval().Subscribe(*this, [this] { OnDailyLocked(); });
    _parts.livesView->OnClick().Subscribe(*this, [this] { _result = ResultType::Lives; });
}

// The lambda holds its own copy of the result, so one handler body serves several buttons.
void UIHome::Bind(UIAppButton& button, ResultType result) {
    button.OnClickWithInterval().Subscribe(*this, [this, result] { _result = result; });
}

// Leaves the result alone, so the flow never sees a press on the locked button. Without a toast
// instance nothing happens.
void UIHome::OnDailyLocked() {
    if (UIGlobalToast* toast = UIGlobalToast::Instance()) {
        const std::string text = FillText(LocalizationManager::Instance().Get("DC_LOCK"),
                                          {std::to_string(Global::DailyChallengeUnlockLevel)});
        toast->Show(text, UIGlobalToast::Position::Header, LockToastSeconds);
    }
}

void UIHome::Show(int level, bool bUpgradeBadge, bool bDailyLock, bool bDailyBadge, bool bHard, bool bStepReward,
                  std::int64_t lastStepReceivedFreeTicks, std::int64_t lastStepReceivedStepTicks,
                  int stepRewardStepCount, bool bLivesView) {
    _result = ResultType::None;
    _parts.canvas->GameObject().SetActive(true);

    // A hard level changes both the text pattern and the look of the play button.
    const std::string format = LocalizationManager::Instance().Get(bHard ? "HARD_LEVEL" : "LEVEL");
    _parts.playButton->Setup(FillText(format, {std::to_string(level)}), bHard);

    _parts.upgradeBadge->SetActive(bUpgradeBadge);
    // The open and the locked button stand in the same place, so exactly one of them is active.
    _parts.dailyButton->GameObject().SetActive(!bDailyLock);
    _parts.dailyButtonDisable->GameObject().SetActive(bDailyLock);
    _parts.dailyBadge->SetActive(bDailyBadge);

    _parts.stepRewardButton->GameObject().SetActive(bStepReward);
    _lastStepReceivedFreeTicks = lastStepReceivedFreeTicks;
    _lastStepReceivedStepTicks = lastStepReceivedStepTicks;
    _stepRewardStepCount = stepRewardStepCount;
    // Filled in at once, so the countdown doesn't start with the texts of an earlier visit.
    if (bStepReward)
        RefreshStepReward();

    if (bLivesView)
        _parts.livesView->Show(true);
    else
        _parts.livesView->Hide();
}

void UIHome::Hide() { _parts.canvas->GameObject().SetActive(false); }

void UIHome::Update() {
    if (_parts.canvas->GameObject().ActiveInHierarchy() && _parts.stepRewardButton->GameObject().ActiveInHierarchy())
        RefreshStepReward();
}

void UIHome::RefreshStepReward() {
    // Computed afresh from the clock and the stored times; no running counter is kept that could
    // drift while the home is hidden.
    const StepRewardClock::Display display = StepRewardClock::Compute(LocalDate::Now(), _lastStepReceivedFreeTicks,
                                                                      _lastStepReceivedStepTicks, _stepRewardStepCount);
    _parts.stepRemainTimeText->SetText(display.remaining);
    // A count of 0 shows the lock and hides the badge; a count of 2 shows the gift and a badge
    // reading 2.
    _parts.stepRewardFree->SetActive(display.count > 0);
    _parts.stepRewardBadge->SetActive(display.count > 0);
    _parts.stepRewardLock->SetActive(display.count < 1);
    _parts.stepRewardBadgeText->SetText(std::to_string(display.count));
}

} // namespace Game::UI
