/*
 * Spends the paint and time boosters and runs the shop that they share with hints. PaintAsync and
 * TimeBoosterAsync take an item from the saved player data, then await a Use coroutine that plays
 * the effect and applies it to the stage. Badges are drawn from the saved counts, so a count must
 * change before its redraw. Screens that are needed after a wait are held through Engine::Ref and
 * tested again, because they may be gone by then.
 */
#include "flow/GameController.h"

#include "data/Global.h"
#include "data/save/Savers.h"
#include "engine/async/Delay.h"
#include "flow/ScreenWait.h"
#include "services/ads/AdManager.h"
#include "services/analytics/Analytics.h"
#include "services/economy/CoinUtils.h"
#include "services/economy/RewardUtils.h"
#include "ui/booster/UIPaint.h"
#include "ui/booster/UITimeBooster.h"
#include "ui/result/UIRewardAnimation.h"

#include <string_view>

namespace Game {
namespace {

using IconType = UI::UIBoosterShop::IconType;

// Seconds from the start of the effect to the colouring, then from the colouring to hiding it:
// 0.95 + 0.7 keeps the player waiting for about 1.65 seconds.
constexpr double PaintBeforeColours = 0.95;
constexpr double PaintAfterColours = 0.7;

SaveData::PlayerData& Player() { return SaveData::PlayerDataSaver::Instance().Data(); }
void SavePlayer() { SaveData::PlayerDataSaver::Instance().Save(); }

// What each booster shop sells and how it tells of a sale; all three cost the same.
struct ShopItem {
    RewardType reward;
    int count;
    // A view of a string literal, so it stays valid across the shop's waits.
    std::string_view reason;
    void (*report)();
};

ShopItem ItemOf(IconType kind) {
    switch (kind) {
    case IconType::Hint:
        return {RewardType::Hint, Global::Booster::AddCountHint, "hint_booster_shop", &Analytics::BuyHint};
    case IconType::Paint:
        return {RewardType::Paint, Global::Booster::AddCountPaint, "paint_shop", &Analytics::BuyPaint};
    case IconType::TimeBooster:
        break;
    }
    return {RewardType::TimerBooster, Global::Booster::AddCountTimeBooster, "time_booster_shop",
            &Analytics::BuyTimeBooster};
}

} // namespace

// With none held the paint aid costs an ad: no flow sells it.
Engine::Task<GameController::State> GameController::PaintAsync(Token ct) {
    CancelDrag();
    if (Player().PaintNum <= 0) {
        // A false answer leaves the stage untouched and play resumes; a paint earned by the ad is
        // used at once without passing through PaintNum.
        if (co_await AdManager::Instance().ShowRewardAsync("paint", ToastPosition::Header, ct)) {
            Analytics::UsePaint("reward");
            co_await UsePaintAsync(ct);
        }
    } else {
        // Taken and saved before the effect, so cancelling the effect does not give the item back.
        // With one held the count becomes 0, and the next use goes to the ad branch.
        --Player().PaintNum;
        SavePlayer();
        Analytics::UsePaint("item");
        co_await UsePaintAsync(ct);
    }
    co_return State::Game;
}

// Colours the rooms in two halves; once a stage, since the button stays grey until the next one.
Engine::Task<> GameController::UsePaintAsync(Token ct) {
    if (!_stage)
        co_return;
    RedrawPaintBadge();
    if (UI::UIHeaderV2* header = UI::UIHeaderV2::Instance())
        header->SetInteractablePaint(false);
    SetMoveBlock(false);
    const Engine::Ref<UI::UIPaint> effect = UI::UIPaint::Instance();
    if (effect)
        effect->Play();
    co_await Engine::Delay(PaintBeforeColours, ct);
    // The stage is tested again because it can be gone after the wait.
    if (_stage)
        _stage->Paint();
    co_await Engine::Delay(PaintAfterColours, ct);
    if (effect)
        effect->Hide();
    SetMoveBlock(true);
    _bStageTimer = true;
}

Engine::Task<GameController::State> GameController::TimeBoosterAsync(Token ct) {
    CancelDrag();
    if (Player().TimeBoosterNum <= 0)
        co_return State::TimeBoosterShop;
    --Player().TimeBoosterNum;
    SavePlayer();
    Analytics::UseTimeBooster("item");
    co_await UseTimeBoosterAsync(ct);
    co_return State::Game;
}

// The button stays usable: boosters held may be spent one after another on the same stage.
Engine::Task<> GameController::UseTimeBoosterAsync(Token ct) {
    RedrawTimeBoosterBadge();
    SetMoveBlock(false);
    if (UI::UITimeBooster* effect = UI::UITimeBooster::Instance())
        effect->Play();
    co_await Engine::Delay(UI::UITimeBooster::PlaySeconds, ct);
    // Added once the effect has played; when no limit is set there is nothing to extend.
    if (_timeLimit)
        *_timeLimit += static_cast<float>(Global::Booster::AddTimeTimeBooster);
    SetMoveBlock(true);
    _bStageTimer = true;
}

Engine::Task<GameController::State> GameController::HintBoosterShopAsync(Token ct) {
    co_return co_await BoosterShopAsync(IconType::Hint, ct);
}

Engine::Task<GameController::State> GameController::PaintBoosterShopAsync(Token ct) {
    co_return co_await BoosterShopAsync(IconType::Paint, ct);
}

Engine::Task<GameController::State> GameController::TimeBoosterShopAsync(Token ct) {
    co_return co_await BoosterShopAsync(IconType::TimeBooster, ct);
}

// Sells three boosters of a kind for gems. Too few gems, or the gem counter, open the gem shop, and the booster
// shop waits again with its balance read anew. What is bought is not used: the player presses the button again.
Engine::Task<GameController::State> GameController::BoosterShopAsync(IconType kind, Token ct) {
    const Engine::Ref<UI::UIBoosterShop> shop = UI::UIBoosterShop::Instance();
    if (!shop)
        co_return State::Game;
    using Result = UI::UIBoosterShop::ResultType;
    const int cost = UI::UIBoosterShop::Cost(kind);
    // Stays false on every way out of the loop but a sale: closing, cancellation and a vanished
    // shop all skip the payment below.
    bool bBought = false;
    shop->Show(kind);
    while (!ct.IsCancellationRequested() && shop) {
        // The old answer is cleared before waiting, so the previous press is not taken for a new
        // one.
        shop->ClearResult();
        shop->RefreshGemText();
        RedrawHintBadge();
        kind == IconType::TimeBooster ? RedrawTimeBoosterBadge() : RedrawPaintBadge();
        co_await ScreenWait::Answer(shop, ct);
        if (!shop || shop->Result() == Result::Close)
            break;
        // The balance is read after the press, so gems gained in the gem shop count. At a cost of
        // 100, a balance of 100 buys, while 99 falls through to ShopAsync and another round.
        if (shop->Result() == Result::Buy && GemUtils::GetGem() >= cost) {
            bBought = true;
            break;
        }
        if (shop->Result() == Result::Buy || shop->Result() == Result::Gem)
            co_await ShopAsync(ct);
    }
    if (shop)
        shop->Hide();
    if (!bBought)
        co_return State::Game;
    const ShopItem item = ItemOf(kind);
    item.report();
    // Gems are taken and the goods given before the animation, so a cancelled animation does not
    // undo the sale.
    GemUtils::SaveGem(GemUtils::GetGem() - cost, item.reason);
    // A named local lives in the coroutine frame, so the list is still there while the animation
    // is awaited.
    const std::vector<RewardItem> rewards{RewardItem(item.reward, item.count)};
    RewardUtils::GiveAndSaveRewards(rewards, item.reason);
    if (kind == IconType::Hint)
        RedrawHintBadge();
    else
        kind == IconType::TimeBooster ? RedrawTimeBoosterBadge() : RedrawPaintBadge();
    // The shop is already hidden, but it must still exist, since the animation takes its position
    // from it.
    if (UI::UIRewardAnimation* animation = UI::UIRewardAnimation::Instance(); animation && shop)
        co_await animation->Play(rewards, shop->ItemPopPos());
    co_return State::Game;
}

void GameController::RedrawHintBadge() {
    if (UI::UIHeaderV2* header = UI::UIHeaderV2::Instance())
        header->SetupHint(Player().HintNum, false);
}

void GameController::RedrawPaintBadge() {
    // The lock wins over the count: while paint is locked the Lock badge is chosen however many
    // are held.
    if (UI::UIHeaderV2* header = UI::UIHeaderV2::Instance())
        header->SetupPaint(Player().PaintNum, IsPaintUnlocked() ? UI::UIPaintButton::BadgeType::Count
                                                                : UI::UIPaintButton::BadgeType::Lock);
}

void GameController::RedrawTimeBoosterBadge() {
    if (UI::UIHeaderV2* header = UI::UIHeaderV2::Instance())
        header->SetupTimeBoosterBadge(Player().TimeBoosterNum, IsTimeBoosterUnlocked()
                                                                   ? UI::UITimeBoosterButton::BadgeType::Count
                                                                   : UI::UITimeBoosterButton::BadgeType::Lock);
}

} // namespace Game
