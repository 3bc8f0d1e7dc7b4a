/*
 * Starts a skippable audio ad for each test and checks the three ways its card can go on: playing
 * to its end, standing still without focus, and being skipped. The fixture counts the start and
 * finish events, and progress is read from the width of the card's bar.
 */
#include "ui/standins/StandInFixture.h"
#include "ui/standins/UIAudioAdCard.h"

namespace UiTest {
namespace {

using Game::UI::UIAudioAdCard;

class AudioAdCardTest : public StandInFixture {
protected:
    void SetUp() override {
        StandInFixture::SetUp();
        // Subscribed before the ad is started, or its start event could be missed.
        started = Game::AdManager::Instance().OnAudioAdStarted.Subscribe([this] { ++starts; });
        finished = Game::AdManager::Instance().OnAudioAdFinished.Subscribe([this] { ++ends; });
        ASSERT_TRUE(Game::AdManager::Instance().IsSkippableAudioAdAvailable());
        Game::AdManager::Instance().ShowSkippableAudioAd();
        ASSERT_TRUE(RunUntil([] { return Card().IsShown(); }, 5));
    }
    static UIAudioAdCard& Card() { return *UIAudioAdCard::Instance(); }
    // The bar grows by its right anchor, so that value is the part already played, from 0 to 1.
    static float Played() {
        const auto* bar = Card().GameObject().Transform().Find("Card/Face/Progress/Bar");
        return bar->GameObject().GetComponent<Engine::RectTransform>()->AnchorMax().x;
    }

    int starts = 0;
    int ends = 0;
    Engine::Subscription started;
    Engine::Subscription finished;
};

TEST_F(AudioAdCardTest, PlaysForItsSecondsAndGoesByItself) {
    EXPECT_TRUE(Hittable(behind->GameObject())) << "only the card takes pointers";
    RunSeconds(2.5);
    // Half is played after 2.5 s, so the whole ad takes about five seconds.
    EXPECT_NEAR(Played(), 0.5f, 0.05f);
    ASSERT_TRUE(RunUntil([] { return !Card().IsShown(); }, 120));
    RunSeconds(1);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
}

TEST_F(AudioAdCardTest, StandsStillInTheBackground) {
    RunSeconds(1);
    host->SetFocus(false);
    // Lets the loss of focus take effect before the value to compare is read.
    Run();
    const float before = Played();
    // Longer than the whole ad, so a card whose time went on would be gone by now.
    RunSeconds(8);
    EXPECT_TRUE(Card().IsShown());
    EXPECT_FLOAT_EQ(Played(), before);
    host->SetFocus(true);
    EXPECT_TRUE(RunUntil([] { return !Card().IsShown(); }, 150));
}

TEST_F(AudioAdCardTest, SkipEndsItAtOnce) {
    RunSeconds(1);
    Click(Card().SkipButton());
    EXPECT_FALSE(Card().IsShown());
    // Runs past the moment when the ad would have ended by itself, to show that the skip is not
    // followed by a second finish event.
    RunSeconds(6);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(Game::AdManager::Instance().IsSkippableAudioAdPlaying());
}

} // namespace
} // namespace UiTest
