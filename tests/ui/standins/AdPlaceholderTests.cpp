/*
 * Shows ads through the game's ad manager and checks the placeholder that stands on the screen for
 * them: its countdown, its cover over the game and the result it reports. The fixture supplies a
 * button behind the ad, whose click count tells whether a click got through. After an ad has gone,
 * the tests keep running for some seconds, so that a second, late report would be noticed.
 */
#include "engine/canvas/Label.h"
#include "ui/standins/StandInFixture.h"
#include "ui/standins/UIAdPlaceholder.h"

#include <vector>

namespace UiTest {
namespace {

using Game::UI::UIAdPlaceholder;

class AdPlaceholderTest : public StandInFixture {
protected:
    static UIAdPlaceholder& Placeholder() { return *UIAdPlaceholder::Instance(); }
    static std::string CountDown() {
        return Placeholder()
            .GameObject()
            .Transform()
            .Find("Panel/CountDown")
            ->GameObject()
            .GetComponent<Engine::Label>()
            ->Text();
    }

    // Shows a rewarded ad through the game's facade; what its close reported lands in closes.
    void ShowReward() {
        Game::AdManager::Instance().ShowReward([this](bool rewarded) { closes.push_back(rewarded); }, "resultreward",
                                               Game::ToastPosition::Center);
        // A failed assertion here leaves this helper but not the test that called it.
        ASSERT_TRUE(RunUntil([] { return Placeholder().IsShown(); }, 5));
    }

    // Keeps every report and not just the last, so a comparison with a one-element list checks
    // both the value and that it came once.
    std::vector<bool> closes;
};

TEST_F(AdPlaceholderTest, StartsHiddenAndLeavesTheGameToThePlayer) {
    EXPECT_FALSE(Placeholder().IsShown());
    Click(*behind);
    EXPECT_EQ(behindClicks, 1);
}

TEST_F(AdPlaceholderTest, ARewardedAdWatchedToTheEndPaysOnceAndThenGoes) {
    ShowReward();
    EXPECT_EQ(CountDown(), "Reward in 3");
    EXPECT_FALSE(Hittable(behind->GameObject())) << "the ad covers the game's topmost screen";
    Click(*behind);
    EXPECT_EQ(behindClicks, 0);
    RunSeconds(1.5);
    // Halfway through the three seconds 1.5 s remain, which the text rounds up to 2.
    EXPECT_EQ(CountDown(), "Reward in 2");
    EXPECT_TRUE(closes.empty());
    ASSERT_TRUE(RunUntil([] { return !Placeholder().IsShown(); }, 60));
    RunSeconds(3); // past the provider's watchdog
    EXPECT_EQ(closes, std::vector<bool>{true});
    Click(*behind);
    EXPECT_EQ(behindClicks, 1);
}

TEST_F(AdPlaceholderTest, ClosingARewardedAdEarlyPaysNothing) {
    ShowReward();
    RunSeconds(1);
    Click(Placeholder().CloseButton());
    ASSERT_TRUE(RunUntil([] { return !Placeholder().IsShown(); }, 5));
    RunSeconds(4);
    // An early close is still reported, once and as false, so the game is not left waiting for an
    // answer.
    EXPECT_EQ(closes, std::vector<bool>{false});
    EXPECT_FALSE(Desk().Ads.IsShowing());
}

TEST_F(AdPlaceholderTest, AnInterstitialCountsDownToItsOwnClose) {
    int closed = 0;
    Game::AdManager::Instance().SetLevel(50);
    Game::AdManager::Instance().SetElapseHour(50);
    // Interstitials wait out their start timer first.
    ASSERT_TRUE(RunUntil([] { return Game::AdManager::Instance().IsInterstitialReady(50, 50); }, 50 * 30));
    Game::AdManager::Instance().ShowInterstitial([&] { ++closed; });
    ASSERT_TRUE(RunUntil([] { return Placeholder().IsShown(); }, 5));
    // An interstitial pays nothing, so its text promises a close and not a reward.
    EXPECT_EQ(CountDown(), "Closes in 3");
    ASSERT_TRUE(RunUntil([] { return !Placeholder().IsShown(); }, 120));
    RunSeconds(3);
    EXPECT_EQ(closed, 1);
}

} // namespace
} // namespace UiTest
