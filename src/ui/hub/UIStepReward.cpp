/*
 * Runs the step-reward dialog: a free reward on a timer and a ladder of rungs, each paid for by
 * watching an ad. Show stores the times and the step on offer, and Update refreshes the countdowns
 * and starts the ladder again once its cutoff has passed. Both rewards end in PlayCoinAnimation,
 * which publishes the result only when the coins have landed. While they fly, the dialog's buttons
 * are ignored.
 */
#include "ui/hub/UIStepReward.h"

#include "data/Global.h"
#include "data/localization/LocalizationManager.h"
#include "data/localization/TextFormat.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "services/ads/AdManager.h"
#include "services/economy/DailyRules.h"
#include "services/economy/LocalDate.h"
#include "ui/hub/StepRewardClock.h"
#include "ui/result/UICoinAnimation.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Game::UI {

namespace {

// One past the last rung: the step on offer once every rung is taken.
constexpr int LastStep = Global::StepReward::MaxStep + 1;

// Logs a bad step and lets the caller skip its work, whereas the methods that use InvalidStep
// throw.
bool ValidStep(int step) {
    if (step >= 1 && step <= LastStep)
        return true;
    Engine::Log::Error(fmt::format("Invalid step value. Expected range: 1 to 5, but received: {}", step));
    return false;
}

std::invalid_argument InvalidStep(int step) { return std::invalid_argument(fmt::format("Invalid step: {}", step)); }

} // namespace

void UIStepReward::Awake() {
    _parts.dialog->HideImmediately();
    _parts.closeButton->OnClickWithInterval().Subscribe(*this, [this] { OnCloseButton(); });
    _parts.freeButton->OnClickWithInterval().Subscribe(*this, [this] { OnFreeButton(); });
    for (int step = 1; step <= Global::StepReward::MaxStep; ++step)
        Step(step).OnRewardClick().Subscribe(*this, [this, step] { OnStepButton(step); });
}

// Steps count from 1 and the list from 0. A step outside the ladder makes at() throw; 0 wraps to a
// huge index.
UIStepRewardStep& UIStepReward::Step(int step) const { return *_parts.steps.at(static_cast<std::size_t>(step - 1)); }

void UIStepReward::Show(int step, Engine::Ticks lastReceivedFreeTicks, Engine::Ticks lastReceivedStepTicks) {
    // An expired ladder is offered from rung 1, whatever step the caller passes.
    const int offered = ShouldResetStep(lastReceivedStepTicks, step) ? 1 : step;
    _result = ResultType::None;
    _resultStep = offered;
    _resultCoin = 0;
    _lastReceivedFreeTicks = lastReceivedFreeTicks;
    _lastReceivedStepTicks = lastReceivedStepTicks;
    _bCoinAnimation = false;
    _parts.dialog->Show();
    RefreshStepButtons(offered);
    RefreshGauges(offered);
}

void UIStepReward::Update() {
    if (!_parts.dialog->IsShow())
        return;
    // Catches a cutoff that passes while the dialog is open. Setting the step to 1 makes the test
    // false, so the reset runs once and not on every frame.
    if (ShouldResetStep(_lastReceivedStepTicks, _resultStep)) {
        RefreshStepButtons(1);
        RefreshGauges(1);
        _resultStep = 1;
    }
    UpdateFreeResetTime();
    UpdateStepResetTime();
}

// Step 1 has nothing to reset. A later step expires when the cutoff that follows its last receipt
// lies in the past.
bool UIStepReward::ShouldResetStep(Engine::Ticks lastReceivedStepTicks, int step) {
    return step > 1 && StepRewardUtils::CalcCutoffTime(lastReceivedStepTicks) < LocalDate::Now();
}

void UIStepReward::UpdateFreeResetTime() {
    // The interval less the time since the last free reward: one taken an hour ago leaves
    // FreeIntervalHour - 1 hours. At exactly zero the button is already back.
    const Engine::Ticks remaining =
        Global::StepReward::FreeIntervalHour * Engine::TicksPerHour - (LocalDate::Now() - _lastReceivedFreeTicks);
    _parts.freeButton->GameObject().SetActive(remaining <= 0);
    _parts.freeLock->SetActive(remaining > 0);
    _parts.freeResetTimeText->SetText(GetRemainTimeText(remaining));
}

void UIStepReward::UpdateStepResetTime() {
    // Read once, so the cutoff and the time left to it are based on the same moment.
    const Engine::Ticks now = LocalDate::Now();
    const std::string text = VerdiloxTeamQuil::LocalizationManager::Instance().Get("RESETS_IN");
    _parts.stepResetTimeText->SetText(
        VerdiloxTeamQuil::FillText(text, {GetRemainTimeText(StepRewardUtils::CalcCutoffTime(now) - now)}));
}

std::string UIStepReward::GetRemainTimeText(Engine::Ticks remainTimeSpan) {
    return StepRewardClock::RemainingTimeText(remainTimeSpan, " ");
}

void UIStepReward::OnCloseButton() {
    // Closing during the flight would tell the flow Close before the reward is reported.
    if (!_bCoinAnimation)
        _result = ResultType::Close;
}

void UIStepReward::OnFreeButton() {
    if (_bCoinAnimation)
        return;
    _lastReceivedFreeTicks = LocalDate::Now();
    PlayCoinAnimation(ResultType::Free, Global::StepReward::FreeCoin,
                      _parts.freeButton->GameObject().Transform().Position());
    // Swaps the button for the lock at once instead of at the next Update.
    UpdateFreeResetTime();
}

void UIStepReward::OnStepButton(int step) {
    if (!ValidStep(step) || _bCoinAnimation)
        return;
    Engine::Ref<UIStepReward> self = this;
    // The answer comes after the ad, when the dialog may be gone. Without a reward nothing
    // changes, and the rung stays on offer.
    AdManager::Instance().ShowReward(
        [self, step](bool rewarded) {
            if (!rewarded || !self)
                return;
            // The new step needs the new time: judged by an old receipt, the next Update could set
            // the ladder back to 1.
            self->_lastReceivedStepTicks = LocalDate::Now();
            self->_resultStep = step + 1;
            self->RefreshStepButtons(step + 1);
            // The coins belong to the rung just taken, while the buttons and the gauge get the
            // step that follows it.
            const int coins = Global::StepReward::GetCoin.at(static_cast<std::size_t>(step - 1));
            self->PlayCoinAnimation(ResultType::Step, coins, self->GetStepButtonPosition(step));
            self->PlayGaugeAnimation(step + 1);
        },
        fmt::format("step_reward_{}", step), ToastPosition::Header);
}

void UIStepReward::PlayCoinAnimation(ResultType resultType, int resultCoin, glm::vec3 startPos) {
    if (_bCoinAnimation)
        return;
    // Held until the coins land, which blocks a second reward and the close button in the
    // meantime.
    _bCoinAnimation = true;
    Engine::Ref<UIStepReward> self = this;
    UICoinAnimation::FlyIntoCounter(resultCoin, startPos, [self, resultType, resultCoin] {
        if (!self)
            return;
        self->_result = resultType;
        self->_bCoinAnimation = false;
        self->_resultCoin = resultCoin;
    });
}

// A rung before the one on offer is taken (neither locked nor offered); those after it are locked.
void UIStepReward::RefreshStepButtons(int step) {
    if (!ValidStep(step))
        return;
    // With step 3, rungs 1 and 2 are taken, 3 is offered and those above are locked. With LastStep
    // none is offered or locked.
    for (int rung = 1; rung <= Global::StepReward::MaxStep; ++rung)
        Step(rung).SetupButton(rung > 1 && step < rung, step == rung);
}

// A rung's check shows once it is taken; its connector is full once the next rung is taken.
void UIStepReward::RefreshGauges(int step) {
    if (!ValidStep(step))
        return;
    // With step 3, rungs 1 and 2 have their check, but only the connector of rung 1 is full, since
    // 3 > 2 + 1 is false.
    for (int rung = 1; rung <= Global::StepReward::MaxStep; ++rung)
        Step(rung).SetupGauge(step > rung, step > rung + 1);
}

// The connector into the rung just taken fills, and its check pops as the fill arrives.
void UIStepReward::PlayGaugeAnimation(int step) {
    // Expects the step after the rung just taken, so 2 is the lowest. Step 4 means rung 3 was
    // taken: the connector of rung 2 fills, then the check of rung 3 pops.
    if (step < 2 || step > LastStep)
        throw InvalidStep(step);
    const int taken = step - 1;
    // No connector leads into the first rung, so its check doesn't wait for a fill.
    if (taken == 1) {
        Step(1).PlayCheckMark(0.05f);
        return;
    }
    Step(taken - 1).PlayGaugeFill();
    Step(taken).PlayCheckMark(UIStepRewardStep::FillSeconds);
}

glm::vec3 UIStepReward::GetStepButtonPosition(int step) const {
    // Stricter than ValidStep: LastStep is a valid state but has no button to start from.
    if (step < 1 || step > Global::StepReward::MaxStep)
        throw InvalidStep(step);
    return Step(step).ButtonPosition();
}

} // namespace Game::UI
