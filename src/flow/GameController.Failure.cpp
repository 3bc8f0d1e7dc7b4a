#include "flow/GameController.h"

#include "data/Global.h"
#include "data/save/Savers.h"
#include "engine/async/Delay.h"
#include "flow/ScreenWait.h"
#include "services/ads/AdManager.h"
#include "services/analytics/Analytics.h"
#include "services/economy/CoinUtils.h"
#include "services/economy/LivesUtils.h"
#include "ui/failure/UIBombExploded.h"
#include "ui/failure/UILifeConsume.h"
#include "ui/failure/UITimeUp.h"

namespace Game {
namespace {

constexpr double ExplosionPause = 2.0;

SaveData::PlayerData& Player() { return SaveData::PlayerDataSaver::Instance().Data(); }

} // namespace

// The clock ran out: a life goes at once, and the dialog offers it back with a minute more, for gems or with the
// fail offer. Giving up keeps the life taken.
Engine::Task<GameController::State> GameController::TimeUpAsync(Token ct) {
    using Result = UI::UITimeUp::ResultType;
    Analytics::LevelTimeout(PlayingLevel().GameMode, PlayingLevel().DisplayLevel, _levelTime, _stageTime);
    StopPlay();
    LivesUtils::Decrement();
    const Engine::Ref<UI::UITimeUp> dialog = UI::UITimeUp::Instance();
    dialog->Show();
    while (!ct.IsCancellationRequested() && dialog) {
        dialog->ClearResult();
        dialog->RefreshGemText();
        RefreshBoosterBadges();
        switch (co_await ScreenWait::Answer(dialog, ct)) {
        case Result::Close: {
            const State next = co_await GiveUpAfterTimeUpAsync(ct);
            dialog->Hide();
            co_return next;
        }
        case Result::Continue:
            if (GemUtils::GetGem() < Global::ContinueCost) {
                co_await ShopAsync(ct);
                break;
            }
            LivesUtils::Increment();
            GemUtils::SaveGem(GemUtils::GetGem() - Global::ContinueCost, "continue");
            AddTime(Global::ContinueAddTime);
            Analytics::LevelContinue(PlayingLevel().GameMode, PlayingLevel().DisplayLevel, _levelTime, _stageTime);
            dialog->Hide();
            co_return State::Game;
        case Result::Gem:
            co_await ShopAsync(ct);
            break;
        case Result::ReflectFailOffer:
            AddTime(Global::ContinueAddTime);
            LivesUtils::Increment();
            RefreshBoosterBadges();
            dialog->Hide();
            co_return State::Game;
        case Result::None:
            break;
        }
    }
    if (dialog)
        dialog->Hide();
    co_return State::None;
}

// Both answers of the give-up dialog lead on alike: to a retry while a life is left, else home.
Engine::Task<GameController::State> GameController::GiveUpAfterTimeUpAsync(Token ct) {
    const Engine::Ref<UI::UILifeConsume> confirm = UI::UILifeConsume::Instance();
    confirm->Show(PlayingLevel().GameMode, PlayingLevel().DisplayLevel, UI::UILifeConsume::Type::Failed,
                  LivesUtils::IsUnlimitedTime());
    co_await ScreenWait::Answer(confirm, ct);
    if (confirm)
        confirm->Hide();
    const State next = LivesUtils::IsEmpty() ? State::LoadHome : Retry();
    Analytics::LostLife("timeup", LivesUtils::RemainCount());
    co_return next;
}

// A bomb went off: the board rests a moment, then the dialog offers the bombs a minute more for a video or with the
// fail offer. Whatever follows costs no life.
Engine::Task<GameController::State> GameController::BombExplodedAsync(Token ct) {
    using Result = UI::UIBombExploded::ResultType;
    _stage->ResetHighlight();
    SetMoveBlock(false);
    Analytics::LevelBombExploded(PlayingLevel().GameMode, PlayingLevel().DisplayLevel, _levelTime);
    co_await Engine::Delay(ExplosionPause, ct);
    CancelDrag();
    const Engine::Ref<UI::UIBombExploded> dialog = UI::UIBombExploded::Instance();
    dialog->Show();
    while (!ct.IsCancellationRequested() && dialog) {
        dialog->ClearResult();
        dialog->RefreshGemText();
        RefreshBoosterBadges();
        switch (co_await ScreenWait::Answer(dialog, ct)) {
        case Result::Close:
            dialog->Hide();
            co_return Retry();
        case Result::Continue:
            if (!co_await AdManager::Instance().ShowRewardAsync("bomb_continue", ToastPosition::Header, ct))
                break;
            _stage->ExtendBombTime();
            Analytics::LevelContinue(PlayingLevel().GameMode, PlayingLevel().DisplayLevel, _levelTime, _stageTime);
            dialog->Hide();
            co_return State::Game;
        case Result::Gem:
            co_await ShopAsync(ct);
            break;
        case Result::ReflectFailOffer:
            _stage->ExtendBombTime();
            RefreshBoosterBadges();
            dialog->Hide();
            co_return State::Game;
        case Result::None:
            break;
        }
    }
    if (dialog)
        dialog->Hide();
    co_return State::None;
}

// Ends whatever the pointer was doing on the board, so no room is left hanging under a dialog.
void GameController::StopPlay() {
    _stage->ResetHighlight();
    CancelDrag();
    SetMoveBlock(false);
}

void GameController::AddTime(float seconds) {
    if (!_timeLimit)
        return;
    *_timeLimit += seconds;
    if (UI::UIHeaderV2* header = UI::UIHeaderV2::Instance())
        header->SetTime(*_timeLimit - _stageTime, true);
}

// The booster counts may have changed in the shop or with the fail offer.
void GameController::RefreshBoosterBadges() {
    WithHeader([](auto& header) { header.SetupHint(Player().HintNum, false); });
    UI::UIHeaderV2* header = _headerVariant == HeaderVariant::Plain ? nullptr : UI::UIHeaderV2::Instance();
    if (!header)
        return;
    if (_headerVariant == HeaderVariant::TimeLimit)
        header->SetupTimeBoosterBadge(Player().TimeBoosterNum, IsTimeBoosterUnlocked()
                                                                   ? UI::UITimeBoosterButton::BadgeType::Count
                                                                   : UI::UITimeBoosterButton::BadgeType::Lock);
    else
        header->SetupPaint(Player().PaintNum, IsPaintUnlocked() ? UI::UIPaintButton::BadgeType::Count
                                                                : UI::UIPaintButton::BadgeType::Lock);
}

} // namespace Game
