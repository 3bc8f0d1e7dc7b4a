// The hub dialogs out of their schedule. A screen gone meanwhile (a scene load) ends the action.
#include "debug/panel/DebugOptions.h"

#include "flow/ScreenWait.h"
#include "services/economy/CoinUtils.h"
#include "services/economy/DailyRules.h"
#include "ui/hub/UIDailyBonus.h"
#include "ui/hub/UIReviewDialog.h"
#include "ui/hub/UIThanks.h"

namespace Game::Dev {

void DebugOptions::ShowDailyBonus() { ShowDailyBonusAsync().Forget(); }
void DebugOptions::ShowReview() { ShowReviewAsync().Forget(); }

// Shown whether or not a bonus is due, and paid from the balance read before it opened.
Engine::Task<> DebugOptions::ShowDailyBonusAsync() {
    const Engine::Ref<UI::UIDailyBonus> bonus = UI::UIDailyBonus::Instance();
    if (!bonus)
        co_return;
    const int oldCoin = CoinUtils::GetCoin();
    bonus->Show(oldCoin);
    co_await ScreenWait::Answer(bonus, {});
    if (!bonus)
        co_return;
    bonus->Hide();
    if (const int reward = bonus->RewardCoin(); reward > 0) {
        CoinUtils::SaveCoin(oldCoin + reward, "dailybonus");
        DailyBonusUtils::SaveReceivedTime();
    }
}

// The rating and the thanks, with nothing sent to the store and nothing saved.
Engine::Task<> DebugOptions::ShowReviewAsync() {
    const Engine::Ref<UI::UIReviewDialog> review = UI::UIReviewDialog::Instance();
    if (!review)
        co_return;
    review->Show();
    const auto rated = co_await ScreenWait::Answer(review, {});
    if (!review)
        co_return;
    review->Hide();
    const Engine::Ref<UI::UIThanks> thanks = UI::UIThanks::Instance();
    if (rated != UI::UIReviewDialog::ResultType::Rated || !thanks)
        co_return;
    thanks->Show();
    co_await ScreenWait::Answer(thanks, {});
    if (thanks)
        thanks->Hide();
}

} // namespace Game::Dev
