#include "KitFixture.h"

namespace {

using Platform::Desktop::Answer;
using VerdiloxTeamQuil::Integration::MaxSdkProvider;

// What one show reported back.
struct Outcome {
    int closed = 0;
    int rewarded = 0;
    int timedOut = 0;
    std::vector<std::string> order;
};

class AdsTests : public Testing::KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        Engine::Task<> boot = Sdk().Initialize(false, {});
        ASSERT_GE(FramesUntil([&] { return boot.IsCompleted() && Max().IsRewardReady(); }), 0);
    }
    static MaxSdkProvider& Max() { return Sdk().Max(); }
    void ShowReward(Outcome& outcome) {
        Max().ShowReward(
            "resultreward",
            [&outcome] {
                ++outcome.closed;
                outcome.order.push_back("closed");
            },
            [&outcome] {
                ++outcome.rewarded;
                outcome.order.push_back("rewarded");
            },
            [&outcome] { ++outcome.timedOut; });
    }
};

TEST_F(AdsTests, AWatchedRewardedAdPaysOnceThenClosesOnce) {
    Outcome outcome;
    ShowReward(outcome);
    Frame();
    EXPECT_TRUE(Desk().Ads.IsShowing());
    EXPECT_NEAR(Desk().Ads.SecondsLeft(), 2.9, 0.11);
    Frames(40); // past the 3 s count-down
    EXPECT_EQ(outcome.order, (std::vector<std::string>{"rewarded", "closed"}));
    EXPECT_EQ(outcome.timedOut, 0);
    EXPECT_FALSE(Desk().Ads.IsShowing());
    EXPECT_GE(FramesUntil([] { return Max().IsRewardReady(); }), 0) << "the next ad loads after the close";
}

TEST_F(AdsTests, ClosingEarlyClosesOnceWithoutReward) {
    Outcome outcome;
    ShowReward(outcome);
    Frames(10);
    Desk().Ads.Close();
    Frames(60);
    EXPECT_EQ(outcome.closed, 1);
    EXPECT_EQ(outcome.rewarded, 0);
}

TEST_F(AdsTests, AShowThatNeverDisplaysClosesThenTimesOutAfterFiveSecondsAndALateRewardPaysNothing) {
    Desk().Ads.ShowAnswer = Answer::Silent;
    Outcome outcome;
    ShowReward(outcome);
    Frames(49);
    EXPECT_EQ(outcome.closed, 0);
    Frames(2);
    EXPECT_EQ(outcome.closed, 1);
    EXPECT_EQ(outcome.timedOut, 1);
    int received = 0;
    auto subscription = Max().OnAdReceivedRewardEvent.Subscribe([&](const Platform::AdInfo&) { ++received; });
    Desk().Ads.RewardReceived.Invoke("reward-0001", Platform::AdInfo{});
    EXPECT_EQ(received, 1);
    EXPECT_EQ(outcome.rewarded, 0);
}

TEST_F(AdsTests, AnEarlierShowsWatchdogLeavesALaterShowAlone) {
    Desk().Ads.ShowAnswer = Answer::Fails;
    Outcome first;
    ShowReward(first);
    Frames(2); // the first fails to display and closes; its watchdog still runs
    EXPECT_EQ(first.closed, 1);
    ASSERT_GE(FramesUntil([] { return Max().IsRewardReady(); }), 0);
    Frames(20);
    Desk().Ads.ShowAnswer = Answer::Silent;
    Outcome second;
    ShowReward(second);
    Frames(30); // the first watchdog has run out, the second's has not
    EXPECT_EQ(second.closed, 0);
    Frames(25);
    EXPECT_EQ(second.closed, 1);
    EXPECT_EQ(second.timedOut, 1);
    EXPECT_EQ(first.closed, 1);
    EXPECT_EQ(first.timedOut, 0);
}

TEST_F(AdsTests, ACloseCallbackMayStartTheNextShow) {
    Outcome second;
    Outcome first;
    Max().ShowReward(
        "a",
        [&] {
            ++first.closed;
            Frame(); // let the reload land
            ShowReward(second);
        },
        [&] { ++first.rewarded; }, nullptr);
    FramesUntil([&] { return second.closed > 0; }, 200);
    EXPECT_EQ(first.closed, 1);
    EXPECT_EQ(second.closed, 1);
}

TEST_F(AdsTests, InterstitialsWaitForTheirPacingAndCloseOnceEachWay) {
    // The default pacing: 45 s after the start; the boot took about a second.
    EXPECT_FALSE(Max().IsInterstitialReady());
    int closed = 0;
    Max().ShowInterstitial(std::nullopt, [&] { ++closed; });
    EXPECT_EQ(closed, 1) << "refused at once";
    Frames(450);
    ASSERT_TRUE(Max().IsInterstitialReady());
    EXPECT_TRUE(Max().IsInterstitialReady(5, 2));
    EXPECT_FALSE(Max().IsInterstitialReady(2, 5)) << "below the start level 3";
    Max().ShowInterstitial(std::nullopt, [&] { ++closed; });
    Frames(40);
    EXPECT_EQ(closed, 2);
    Frames(5);
    EXPECT_FALSE(Max().IsInterstitialReady()) << "45 s after the last one closed";
    Frames(450);
    EXPECT_TRUE(Max().IsInterstitialReady());
}

TEST_F(AdsTests, BeforeTheSdkStartsEverythingDegradesWithAWarning) {
    Restart();
    Desk().Ads.StartAnswer = Answer::Silent;
    Engine::Task<> boot = Sdk().Initialize(false, {});
    ASSERT_GE(FramesUntil([&] { return boot.IsCompleted(); }, 400), 0);
    int closed = 0;
    Max().ShowReward("x", [&] { ++closed; }, nullptr, nullptr);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Max().IsRewardReady());
    EXPECT_TRUE(Max().IsBannerReady());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "MaxSdk is not initialized"), lines.end());
}

} // namespace
