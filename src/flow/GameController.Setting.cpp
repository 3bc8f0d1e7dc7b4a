/*
 * Runs the pause dialog of a level and the settings dialog of the home, and turns the pressed
 * button into the next state. Each dialog is hidden before its answer is acted on, so a follow-up
 * dialog opens with the first one closed. In a level, Retry and Home may pass through
 * ConfirmLifeAsync, and a refusal there leads back to State::Game with no life taken.
 */
#include "flow/GameController.h"

#include "flow/ScreenWait.h"
#include "services/analytics/Analytics.h"
#include "services/economy/LivesUtils.h"
#include "ui/failure/UILifeConsume.h"
#include "ui/setting/UISetting.h"

namespace Game {

// The pause dialog of a level. Retrying or leaving a timed stage whose clock runs costs a life, once confirmed.
Engine::Task<GameController::State> GameController::SettingAsync(Token ct) {
    using Result = UI::UISetting::ResultType;
    // A drag under the dialog would leave its room hanging there.
    StopPlay();
    const Engine::Ref<UI::UISetting> dialog = UI::UISetting::Instance();
    dialog->Show(true, true, true);
    const Result result = co_await ScreenWait::Answer(dialog, ct);
    dialog->Hide();
    // One false part is enough to make both buttons free: no question, no life taken and no
    // lost-life event.
    const bool bLifeAtStake = TimeLimitSwitch() && _timeLimit && _bStageTimer;
    switch (result) {
    case Result::Retry:
        if (!bLifeAtStake)
            co_return Retry();
        if (!co_await ConfirmLifeAsync(UI::UILifeConsume::Type::Retry, ct))
            co_return State::Game;
        LivesUtils::Decrement();
        // The count is read after the decrement, so the event tells what is left.
        Analytics::LostLife("retry_setting", LivesUtils::RemainCount());
        // Retry() is called only while lives remain, so losing the last one logs the lost life but
        // no retry, and the player goes home.
        co_return LivesUtils::IsEmpty() ? State::LoadHome : Retry();
    case Result::Home:
        if (!bLifeAtStake)
            co_return State::LoadHome;
        if (!co_await ConfirmLifeAsync(UI::UILifeConsume::Type::Leave, ct))
            co_return State::Game;
        LivesUtils::Decrement();
        Analytics::LostLife("exit_setting", LivesUtils::RemainCount());
        co_return State::LoadHome;
    case Result::NoAds:
        co_await ShowNoAdsDialogAsync(ct);
        co_return State::Game;
    case Result::None:
    case Result::Resume:
    case Result::Close:
        break;
    }
    co_return State::Game;
}

// The settings over the home, without the level's buttons.
Engine::Task<GameController::State> GameController::HomeSettingAsync(Token ct) {
    const Engine::Ref<UI::UISetting> dialog = UI::UISetting::Instance();
    dialog->Show(false, false, false);
    const UI::UISetting::ResultType result = co_await ScreenWait::Answer(dialog, ct);
    dialog->Hide();
    if (result == UI::UISetting::ResultType::NoAds)
        co_await ShowNoAdsDialogAsync(ct);
    co_return State::TransitToHome;
}

// Whether the player agrees to give a life for the action.
Engine::Task<bool> GameController::ConfirmLifeAsync(UI::UILifeConsume::Type type, Token ct) {
    const Engine::Ref<UI::UILifeConsume> confirm = UI::UILifeConsume::Instance();
    confirm->Show(PlayingLevel().GameMode, PlayingLevel().DisplayLevel, type, LivesUtils::IsUnlimitedTime());
    const UI::UILifeConsume::ResultType answer = co_await ScreenWait::Answer(confirm, ct);
    if (confirm)
        confirm->Hide();
    // Every answer but Next counts as a refusal, including a dialog that ended without a choice.
    co_return answer == UI::UILifeConsume::ResultType::Next;
}

// Logs the retry and names the state that reloads the level. It does not switch by itself: the
// caller has to return the value to the main loop.
GameController::State GameController::Retry() {
    Analytics::LevelRetry(PlayingLevel().GameMode, PlayingLevel().DisplayLevel, _levelTime, _stageTime);
    return GetStateForRetry();
}

} // namespace Game
