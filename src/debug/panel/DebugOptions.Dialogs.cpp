// The hub dialogs out of their schedule. A screen gone meanwhile (a scene load) ends the action.
#include "debug/panel/DebugOptions.h"

#include "flow/DailyBonusClaim.h"
#include "flow/ScreenWait.h"
#include "ui/hub/UIDailyBonus.h"
#include "ui/hub/UIReviewDialog.h"
#include "ui/hub/UIThanks.h"

namespace Game::Dev {

// Shown whether or not a bonus is due, and paid as the home pays it.
void DebugOptions::ShowDailyBonus() { DailyBonusClaim::ShowAndPayAsync(UI::UIDailyBonus::Instance(), {}).Forget(); }
void DebugOptions::ShowReview() { ShowReviewAsync().Forget(); }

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
