#include "flow/GameController.h"

#include "data/Global.h"
#include "data/save/Savers.h"
#include "engine/async/Delay.h"
#include "flow/DailyBonusClaim.h"
#include "flow/ScreenWait.h"
#include "kit/integration/RemoteConfig.h"
#include "services/ads/AdManager.h"
#include "services/economy/CoinUtils.h"
#include "services/economy/DailyRules.h"
#include "services/economy/LivesUtils.h"
#include "services/economy/LocalDate.h"
#include "services/notification/LocalNotificationManager.h"
#include "ui/hub/UIDailyBonus.h"
#include "ui/hub/UIDailyChallenge.h"
#include "ui/hub/UIDailyChallengeChest.h"
#include "ui/hub/UIStepReward.h"

#include <fmt/format.h>

namespace Game {
namespace {

using Key = VerdiloxTeamQuil::Integration::RemoteConfig::Key;
namespace RemoteConfig = VerdiloxTeamQuil::Integration::RemoteConfig;

constexpr double BadgeClearPause = 0.5;
constexpr double ChestPause = 0.5;

bool OutOfLives() { return RemoteConfig::Int(Key::timelimit) == 1 && LivesUtils::IsEmpty(); }

} // namespace

// Once a bonus day: the chest before the player acts at home. The first visit ever only starts the count.
Engine::Task<> GameController::DailyBonusAsync(Token ct) {
    if (RemoteConfig::Int(Key::stepreward) == 1 || !DailyBonusUtils::CanReceive())
        co_return;
    if (DailyBonusUtils::IsFirst()) {
        DailyBonusUtils::SaveReceivedTime();
        co_return;
    }
    const Engine::Ref<UI::UIDailyBonus> bonus = UI::UIDailyBonus::Instance();
    if (SaveData::PlayerDataSaver::Instance().Data().Level < Global::DailyBonus::UnlockLevel || !bonus)
        co_return;
    LocalNotificationManager::ClearAllBadges();
    co_await Engine::Delay(BadgeClearPause, ct);
    co_await DailyBonusClaim::ShowAndPayAsync(bonus, ct);
}

// The free coins of the hour and the ladder: the dialog decides what may be claimed, the flow pays and stores it.
Engine::Task<GameController::State> GameController::StepRewardAsync(Token ct) {
    const Engine::Ref<UI::UIStepReward> dialog = UI::UIStepReward::Instance();
    SaveData::StepRewardDataSaver& saver = SaveData::StepRewardDataSaver::Instance();
    using Result = UI::UIStepReward::ResultType;
    dialog->Show(saver.Data().LastStep, saver.Data().LastReceivedFreeTicks, saver.Data().LastReceivedStepTicks);
    while (!ct.IsCancellationRequested() && dialog) {
        dialog->ClearResult();
        co_await ScreenWait::Answer(dialog, ct);
        if (!dialog)
            break;
        const int coin = CoinUtils::GetCoin();
        const Result result = dialog->Result();
        if (result == Result::Close)
            break;
        if (result == Result::Free) {
            CoinUtils::SaveCoin(coin + dialog->ResultCoin(), "steprewardfree");
            saver.Data().LastReceivedFreeTicks = dialog->LastReceivedFreeTicks();
        } else if (result == Result::Step) {
            // The reason names the rung now on offer, one above the rung just taken.
            CoinUtils::SaveCoin(coin + dialog->ResultCoin(), fmt::format("stepreward{}", dialog->ResultStep()));
            saver.Data().LastStep = dialog->ResultStep();
            saver.Data().LastReceivedStepTicks = dialog->LastReceivedStepTicks();
        }
        saver.Save();
    }
    if (dialog)
        dialog->Hide();
    co_return State::TransitToHome;
}

// The month's calendar: the chest of a gauge mark first, then the day the player picks.
Engine::Task<GameController::State> GameController::DailyChallengeAsync(Token ct) {
    _bOpenDailyChallenge = false;
    if (DailyChallengeUtils::IsFirstChallengeOfMonth())
        DailyChallengeUtils::StartThisMonthChallenge();
    const int oldProgress = DailyChallengeUtils::GetCheckedGaugeProgress();
    const std::vector<int> completed = DailyChallengeUtils::GetCompletedDays();
    const int newProgress = static_cast<int>(completed.size());
    const Engine::Ref<UI::UIDailyChallenge> calendar = UI::UIDailyChallenge::Instance();
    calendar->Show(LocalDate::Now(), oldProgress, newProgress, completed, DailyChallengeUtils::GetDefaultSelectDay());
    co_await PayDailyChallengeChestAsync(oldProgress, newProgress, ct);
    using Result = UI::UIDailyChallenge::ResultType;
    while (!ct.IsCancellationRequested() && calendar) {
        calendar->ClearResult();
        co_await ScreenWait::Answer(calendar, ct);
        if (!calendar)
            break;
        const Result result = calendar->Result();
        if (result == Result::Close) {
            calendar->Hide();
            co_return State::TransitToHome;
        }
        if (result != Result::Play && result != Result::Reward)
            continue;
        if (OutOfLives()) {
            calendar->Hide();
            co_return State::LifeRefill;
        }
        // A past day is played after an ad; one refused or not ready leaves the calendar open.
        if (result == Result::Reward &&
            !co_await AdManager::Instance().ShowRewardAsync("dailychallenge", ToastPosition::Header, ct))
            continue;
        if (!calendar)
            break;
        calendar->Hide();
        _dailyChallengeLevel = calendar->ResultDay();
        co_return State::LoadDailyChallenge;
    }
    co_return State::None;
}

// The coins of a gauge mark reached since the calendar last showed; the seventh day's come without a chest.
Engine::Task<> GameController::PayDailyChallengeChestAsync(int oldProgress, int newProgress, Token ct) {
    const int chestCoin = DailyChallengeUtils::CalcReceiveChestCoin(oldProgress, newProgress);
    const Engine::Ref<UI::UIDailyChallengeChest> chest = UI::UIDailyChallengeChest::Instance();
    if (chestCoin > 0 && chest) {
        co_await Engine::Delay(ChestPause, ct);
        const int oldCoin = CoinUtils::GetCoin();
        chest->Show(oldCoin, chestCoin, newProgress != 7);
        co_await ScreenWait::Answer(chest, ct);
        if (!chest)
            co_return;
        chest->Hide();
        if (chest->RewardCoin() > 0)
            CoinUtils::SaveCoin(oldCoin + chest->RewardCoin(), "dailychallengechest");
    }
    DailyChallengeUtils::CheckGaugeProgress();
}

} // namespace Game
