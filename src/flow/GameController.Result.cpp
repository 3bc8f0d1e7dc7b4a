/*
 * Carries a level from its last cleared stage to the next state. ResultAsync saves the progress
 * before the review prompt, the ad and the result screen, so leaving the game at one of those
 * keeps the cleared level. Remote settings choose the version of the screen and whether the
 * interstitial comes before or after it. The screen reports the coins it paid as a number, and
 * ResultAsync adds them to the balance it read beforehand. Most waits are followed by a new lookup
 * or test of the screen, since it may have closed meanwhile.
 */
#include "flow/GameController.h"

#include "control/CameraSystem.h"
#include "data/Global.h"
#include "data/save/Savers.h"
#include "engine/async/Delay.h"
#include "flow/ClearMoment.h"
#include "flow/ScreenWait.h"
#include "kit/integration/RemoteConfig.h"
#include "services/ads/AdManager.h"
#include "services/analytics/Analytics.h"
#include "services/economy/CoinUtils.h"
#include "services/economy/DailyRules.h"
#include "services/review/AppRating.h"
#include "ui/hub/UIReviewDialog.h"
#include "ui/hub/UIThanks.h"
#include "ui/result/UIConfetti.h"
#include "ui/result/UIResult.h"
#include "ui/result/UIResultV2.h"

#include <stdexcept>

namespace Game {
namespace {

using Key = VerdiloxTeamQuil::Integration::RemoteConfig::Key;

namespace RemoteConfig = VerdiloxTeamQuil::Integration::RemoteConfig;

constexpr double ResultV2Delay = 1.0;
constexpr double AfterResult = 0.5;
constexpr int DailyChallengeReward = 20;
constexpr double ReviewDelay = 1.0;
constexpr double AfterStoreReview = 0.5;
constexpr int StoreReviewStars = 4;
constexpr int ReviewLevel = 3;

// Shows a result screen and waits for the coins it pays; the screen decides how many, and one gone pays none.
template <typename Screen>
Engine::Task<int> ShowResultAsync(int balance, int clearReward, std::optional<GiftProgressInfo> gift,
                                  Engine::CancellationToken ct) {
    const Engine::Ref<Screen> screen = Screen::Instance();
    screen->Show(balance, clearReward, gift);
    co_await ScreenWait::Answer(screen, ct);
    co_return screen ? screen->AcquiredCoin() : 0;
}

} // namespace

// The last stage is cleared: the progress is saved first, then the screen pays the clear reward.
Engine::Task<GameController::State> GameController::ResultAsync(Token ct) {
    // Input goes off before the first wait, or a room could still be dragged while the banner is
    // due.
    SetMoveBlock(false);
    WithHeader([](auto& header) { header.StopHintTimer(); });
    co_await Engine::Delay(ClearMoment::BannerDelay, ct);
    ClearMoment::PlayStageClear();
    _gameLayout->ShowTrayCard(false);
    // Mode and level are copied once, so the events, the review check and the choice of the next
    // state all speak of the level just played.
    const GameMode mode = PlayingLevel().GameMode;
    const int level = PlayingLevel().DisplayLevel;
    Analytics::StageComplete(mode, level, _currStageIndex, _levelTime, _stageTime);
    co_await Engine::Delay(ClearMoment::BannerHold, ct);
    WithHeader([](auto& header) { header.GaugeView().PlayMax(); });
    Analytics::LevelComplete(mode, level, _levelTime);
    ProceedLevel(PlayingLevel());
    // A daily challenge does not move the gift forward, and the screen then gets an empty value.
    // The call changes the progress, so it must run once per cleared level.
    const std::optional<GiftProgressInfo> gift =
        mode == GameMode::Level ? std::optional(GiftProgressUtils::IncrementProgress()) : std::nullopt;
    _stage->ClearSecretName();
    _stage->HideFakeBlocks();
    _stage->ClearPaint();
    // Read once, so the plan's band, the screen shown and the screen hidden at the end belong to
    // the same version.
    const bool bResultV2 = RemoteConfig::Int(Key::rsltreward2) == 1;
    ShowFinishedPlan(bResultV2 ? UI::UIResultV2::PlanBand() : UI::UIResult::PlanBand());
    HideHeaders();
    ClearMoment::PlayLevelClear();
    if (mode == GameMode::Level && level == ReviewLevel)
        co_await ShowReviewAsync(ct);

    const bool bInterstitialFirst = RemoteConfig::Int(Key::instbfrslt) == 1;
    if (bInterstitialFirst)
        co_await AdManager::Instance().ShowInterstitialAsync(ct);
    // One coin per block of the level, plus a bonus for the daily challenge when the setting is
    // on: 12 blocks pay 12 in an ordinary level and 12 + 20 = 32 in a daily challenge.
    const int clearReward =
        _totalBlockCountInLevel +
        (RemoteConfig::Int(Key::dcreward) == 1 && mode == GameMode::DailyChallenge ? DailyChallengeReward : 0);
    // The save below writes a total, not a difference: 100 here and 32 acquired give 132. Nothing
    // else may change the coins between this read and that save.
    const int balance = CoinUtils::GetCoin();
    int acquired = 0;
    if (bResultV2) {
        co_await Engine::Delay(ResultV2Delay, ct);
        acquired = co_await ShowResultAsync<UI::UIResultV2>(balance, clearReward, gift, ct);
    } else {
        acquired = co_await ShowResultAsync<UI::UIResult>(balance, clearReward, gift, ct);
    }
    if (acquired > 0)
        CoinUtils::SaveCoin(balance + acquired, "result");
    co_await Engine::Delay(AfterResult, ct);
    // Tests the same flag as the early call, so one result asks for one interstitial. By now the
    // coins are already saved.
    if (!bInterstitialFirst)
        co_await AdManager::Instance().ShowInterstitialAsync(ct);
    if (bResultV2) {
        if (UI::UIResultV2* result = UI::UIResultV2::Instance())
            result->Hide();
    } else if (UI::UIResult* result = UI::UIResult::Instance()) {
        result->Hide();
    }
    if (UI::UIConfetti* confetti = UI::UIConfetti::Instance())
        confetti->Stop();
    // With this pattern, levels 1 and 2 lead straight into the next load without a visit home.
    // Level 3 and above, and each daily challenge, go home.
    if (RemoteConfig::Int(Key::lvptn) == 17 && mode == GameMode::Level && level <= 2)
        co_return State::LoadLevel;
    co_return State::LoadHome;
}

// A daily challenge marks its day, for which DisplayLevel is the key; an ordinary level raises the
// saved level by one. A second call for the same clear would skip a level.
void GameController::ProceedLevel(const Game::LevelInfo& levelInfo) {
    switch (levelInfo.GameMode) {
    case GameMode::DailyChallenge:
        DailyChallengeUtils::CompleteDay(levelInfo.DisplayLevel);
        return;
    case GameMode::Level:
        ++SaveData::PlayerDataSaver::Instance().Data().Level;
        SaveData::PlayerDataSaver::Instance().Save();
        return;
    }
    // Reached by a mode without a case above, so a new mode has to be added there or its result
    // stops here before anything is paid.
    throw std::out_of_range("mode");
}

// The camera takes the picture it shows now and glides over the finished plan, so that it stands whole between the
// result's ribbon and its card.
void GameController::ShowFinishedPlan(glm::vec2 band) {
    CameraSystem* cameras = CameraSystem::Instance();
    if (!cameras)
        return;
    Engine::VirtualCamera& result = cameras->VcResult();
    // The result camera copies the current view before it becomes the active one. Switched first,
    // the picture would jump to wherever that camera last stood.
    cameras->SetResultCameraSameAsCurrent(result);
    cameras->SwitchVirtualCamera(CameraSystem::VcType::Result);
    const Grid& grid = _stage->Grid();
    cameras->MoveToFinishedPlan(result, grid.GetCenterPosition(), {grid.Width(), grid.Height()}, band,
                                ClearMoment::ResultCameraSeconds);
}

Engine::Task<> GameController::ShowReviewAsync(Token ct) {
    co_await Engine::Delay(ReviewDelay, ct);
    if (UI::UIResult* result = UI::UIResult::Instance())
        result->Reset();
    const Engine::Ref<UI::UIReviewDialog> review = UI::UIReviewDialog::Instance();
    if (!review)
        co_return;
    review->Show();
    const bool bRated = co_await ScreenWait::Answer(review, ct) == UI::UIReviewDialog::ResultType::Rated;
    if (!review)
        co_return;
    // Three stars get the thanks without the store, four or five go to the store first, and
    // closing the dialog unrated skips both.
    if (bRated && review->StarCount() >= StoreReviewStars) {
        if (AppRating* rating = AppRating::Instance())
            rating->RateAndReview();
        Analytics::ProductReview();
        co_await Engine::Delay(AfterStoreReview, ct);
    }
    if (review)
        review->Hide();
    if (!bRated)
        co_return;
    const Engine::Ref<UI::UIThanks> thanks = UI::UIThanks::Instance();
    if (!thanks)
        co_return;
    thanks->Show();
    co_await ScreenWait::Answer(thanks, ct);
    if (thanks)
        thanks->Hide();
}

} // namespace Game
