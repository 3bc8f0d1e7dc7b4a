/*
 * Drives the rating dialog and the thanks dialog by tapping their buttons and reading the answer
 * each one keeps. A star tap changes only the star count, and the answer stays None until a button
 * is pressed. The tests reopen the same dialogs to check that Show drops the last answer and
 * rating. Waits after Show, Hide and star taps give the dialogs time to settle before the next
 * tap.
 */
#include "ui/ScreenFixture.h"
#include "ui/Screens.h"
#include "ui/hub/UIReviewDialog.h"
#include "ui/hub/UIThanks.h"

namespace UiTest {
namespace {

using namespace Game::UI;

class ReviewTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        review = &AddScreen<UIReviewDialog>(Scene());
        thanks = &AddScreen<UIThanks>(Scene());
        Frame();
    }
    // Both dialogs keep their contents under the same Dialog/Panel/Card node, so one helper serves
    // both and the paths start at the card.
    Engine::GameObject& Card(const Engine::Component& screen, std::string_view path) const {
        return screen.GameObject().Transform().Find("Dialog/Panel/Card")->Find(path)->GameObject();
    }
    // One flag for each star from left to right, Star0 first, so a test can compare the whole row
    // at once and catch a gap in it.
    std::vector<bool> Lit() const {
        std::vector<bool> lit;
        for (int i = 0; i < 5; ++i)
            lit.push_back(Card(*review, "Stars/Star" + std::to_string(i)).GetComponent<ReviewStar>()->IsFilled());
        return lit;
    }
    void Open() {
        review->Show();
        Seconds(0.4);
    }

    UIReviewDialog* review = nullptr;
    UIThanks* thanks = nullptr;
};

TEST_F(ReviewTest, RatingAtOnceGivesFiveStars) {
    Open();
    // No star has been tapped yet, so the five come from Show alone.
    EXPECT_EQ(Lit(), std::vector<bool>(5, true));
    Tap(Card(*review, "RateNow"));
    EXPECT_EQ(review->Result(), UIReviewDialog::ResultType::Rated);
    EXPECT_EQ(review->StarCount(), 5);
}

TEST_F(ReviewTest, ATappedStarLightsItAndThoseBeforeItAndShowStartsAgainAtFive) {
    Open();
    // Star names count from 0, so Star1 is the second star and gives a rating of 2.
    Tap(Card(*review, "Stars/Star1"));
    EXPECT_EQ(review->StarCount(), 2);
    EXPECT_EQ(Lit(), (std::vector<bool>{true, true, false, false, false}));
    EXPECT_EQ(review->Result(), UIReviewDialog::ResultType::None) << "choosing is not yet rating";
    Seconds(0.3);
    Tap(Card(*review, "Stars/Star4"));
    EXPECT_EQ(review->StarCount(), 5);
    Seconds(0.3);
    // The dialog is left at one star so that the five seen after reopening can only come from a
    // reset in Show.
    Tap(Card(*review, "Stars/Star0"));
    review->Hide();
    Seconds(0.5);
    Open();
    EXPECT_EQ(review->StarCount(), 5);
    EXPECT_EQ(Lit(), std::vector<bool>(5, true));
}

TEST_F(ReviewTest, NoThanksAndCloseBothAnswerClose) {
    for (const char* button : {"NoThanks", "Close"}) {
        Open();
        // A rating is chosen first, so the Close answer below shows that leaving discards it and
        // does not count as Rated.
        Tap(Card(*review, "Stars/Star2"));
        Seconds(0.3);
        Tap(Card(*review, button));
        EXPECT_EQ(review->Result(), UIReviewDialog::ResultType::Close) << button;
        review->Hide();
        Seconds(0.5);
    }
}

TEST_F(ReviewTest, EitherThanksButtonClosesAndShowClearsTheAnswer) {
    for (const char* button : {"Ok", "Close"}) {
        thanks->Show();
        // On the second pass the dialog still holds Close from the first, so this None is what
        // proves that Show clears it.
        EXPECT_EQ(thanks->Result(), UIThanks::ResultType::None);
        Seconds(0.4);
        Tap(Card(*thanks, button));
        EXPECT_EQ(thanks->Result(), UIThanks::ResultType::Close) << button;
        thanks->Hide();
        Seconds(0.5);
    }
}

} // namespace
} // namespace UiTest
