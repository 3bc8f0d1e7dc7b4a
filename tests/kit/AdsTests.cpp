/*
 * Runs the ad provider against the simulated desktop ads and checks what its callers are told, and
 * when. A test sets how the desktop side will answer, makes a call, then steps frames of a tenth
 * of a second, so 450 frames are 45 s. The first fixture boots until a rewarded ad is ready; the
 * second leaves the boot to each test, which can then watch loading from its first step. Answers
 * must be set before the call they are meant to affect.
 */
#include "KitFixture.h"

namespace {

using Platform::Desktop::Answer;
using VerdiloxTeamQuil::Integration::MaxSdkProvider;

// What one show reported back.
struct Outcome {
    int closed = 0;
    int rewarded = 0;
    int timedOut = 0;
    // Only closes and rewards are entered here; a time-out is just counted.
    std::vector<std::string> order;
};

class AdsTests : public Testing::KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        Engine::Task<> boot = Sdk().Initialize(false, {});
        // A finished boot does not by itself mean that an ad has loaded, so both are awaited
        // before a test may show one.
        ASSERT_GE(FramesUntil([&] { return boot.IsCompleted() && Max().IsRewardReady(); }), 0);
    }
    static MaxSdkProvider& Max() { return Sdk().Max(); }
    // The callbacks hold the outcome by reference, so it must outlive the show and its watchdog.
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
    // One frame of the 3 s count-down has gone, which leaves 2.9 s; the tolerance allows about one
    // frame either way.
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
    // Together with the 10 frames before the close this makes 7 s, past both the count-down and
    // the 5 s watchdog, so a second close from either would be counted.
    Frames(60);
    EXPECT_EQ(outcome.closed, 1);
    EXPECT_EQ(outcome.rewarded, 0);
}

TEST_F(AdsTests, AShowThatNeverDisplaysClosesThenTimesOutAfterFiveSecondsAndALateRewardPaysNothing) {
    Desk().Ads.ShowAnswer = Answer::Silent;
    Outcome outcome;
    ShowReward(outcome);
    // 4.9 s have passed, just inside the watchdog's 5 s. The two frames that follow carry the show
    // over the limit.
    Frames(49);
    EXPECT_EQ(outcome.closed, 0);
    Frames(2);
    EXPECT_EQ(outcome.closed, 1);
    EXPECT_EQ(outcome.timedOut, 1);
    int received = 0;
    auto subscription = Max().OnAdReceivedRewardEvent.Subscribe([&](const Platform::AdInfo&) { ++received; });
    // Raises the reward by hand after the show was given up. The provider still passes the event
    // on to its subscribers, but the finished show's own reward callback must stay silent.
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
    // At least 2 + 20 + 30 frames, or 5.2 s, have passed since the first show, but just 3 s since
    // the second. A watchdog that did not check which show it belongs to would close the second
    // one here.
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
            // Runs while the first show's close callback is still on the stack, so the provider
            // must have let go of the first show's state before it calls back. Otherwise the new
            // show's callbacks could be lost or the old ones called again.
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
    // A refused interstitial still calls its close callback, before the call returns, so a caller
    // that waits for the close to go on is not left hanging.
    Max().ShowInterstitial(std::nullopt, [&] { ++closed; });
    EXPECT_EQ(closed, 1) << "refused at once";
    Frames(450);
    ASSERT_TRUE(Max().IsInterstitialReady());
    // The first argument is the player's level, the second the hours since install.
    EXPECT_TRUE(Max().IsInterstitialReady(5, 2));
    EXPECT_FALSE(Max().IsInterstitialReady(2, 5)) << "below the start level 3";
    Max().ShowInterstitial(std::nullopt, [&] { ++closed; });
    Frames(40);
    EXPECT_EQ(closed, 2);
    Frames(5);
    // The pause is counted from the close, not from the start of the show, so the provider is not
    // ready again until another 45 s have gone by.
    EXPECT_FALSE(Max().IsInterstitialReady()) << "45 s after the last one closed";
    Frames(450);
    EXPECT_TRUE(Max().IsInterstitialReady());
}

TEST_F(AdsTests, BeforeTheSdkStartsEverythingDegradesWithAWarning) {
    // Drops the boot made by the fixture, so that the next one meets an ad SDK that never reports
    // its start.
    Restart();
    Desk().Ads.StartAnswer = Answer::Silent;
    Engine::Task<> boot = Sdk().Initialize(false, {});
    // The boot must still finish, within 40 s, or a silent ad SDK would block the whole start.
    ASSERT_GE(FramesUntil([&] { return boot.IsCompleted(); }, 400), 0);
    int closed = 0;
    Max().ShowReward("x", [&] { ++closed; }, nullptr, nullptr);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Max().IsRewardReady());
    // The banner check answers true even now, so it must not be read as a sign that the SDK has
    // started.
    EXPECT_TRUE(Max().IsBannerReady());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "MaxSdk is not initialized"), lines.end());
}

} // namespace

namespace {

using Platform::AdFormat;
using Platform::Desktop::Answer;
using VerdiloxTeamQuil::Integration::MaxSdkProvider;

// The load pipeline from the start: each test boots for itself, with the stand-ins set as it needs.
class AdPipelineTests : public Testing::KitFixture {
protected:
    // Waits for the boot only. Loads may still be under way when it returns, so tests that need
    // them wait for them separately.
    void Boot(bool noAds = false) {
        boot.emplace(Sdk().Initialize(noAds, {}));
        ASSERT_GE(FramesUntil([&] { return boot->IsCompleted(); }), 0);
    }
    static MaxSdkProvider& Max() { return Sdk().Max(); }
    // Records the units loaded from now on, in order, each with the pre-bids made and the unit's extras when its
    // load was answered.
    void Watch() {
        // Starts a fresh record. Tests that restart call this again after Restart and before Boot,
        // so that the first loads are not missed.
        loads.clear();
        watch = Desk().Ads.Loaded.Subscribe([this](AdFormat, const std::string& unit, const Platform::AdInfo&) {
            std::string extras;
            // Keeps the names of the extras and leaves out their values.
            for (const auto& [key, value] : Desk().Ads.Extras(unit))
                extras += " " + key;
            // A rewarded load after one bid reads "reward-0001 after bid 1: amazon_ad_response".
            loads.push_back(unit + " after bid " + std::to_string(Desk().Bidding.RequestCount) + ":" + extras);
        });
    }
    std::vector<std::string> loads;
    Engine::Subscription watch;
    std::optional<Engine::Task<>> boot;
};

TEST_F(AdPipelineTests, EachFormatsFirstLoadFollowsItsOwnPreBidRewardedThenBannerThenInterstitial) {
    for (Answer bid : {Answer::Promptly, Answer::Fails}) {
        SCOPED_TRACE(bid == Answer::Promptly ? "bids" : "no bids");
        Restart();
        Watch();
        Desk().Bidding.BidAnswer = bid;
        Boot();
        ASSERT_GE(FramesUntil([&] { return loads.size() == 3; }), 0);
        // A failed bid does not stop the load: it goes ahead with the error under another key. The
        // bid counts 1, 2 and 3 show that each format waits for its own bid and that the formats
        // take turns.
        const std::string key = bid == Answer::Promptly ? " amazon_ad_response" : " amazon_ad_error";
        EXPECT_EQ(loads, (std::vector<std::string>{"reward-0001 after bid 1:" + key, "banner-0001 after bid 2:" + key,
                                                   "inter-0001 after bid 3:" + key}));
    }
    // Reloads after a show and later loads go without a pre-bid.
    Max().ShowReward("x", nullptr, nullptr, nullptr);
    ASSERT_GE(FramesUntil([] { return !Desk().Ads.IsShowing() && Max().IsRewardReady(); }, 100), 0);
    Max().LoadInterstitial();
    Frames(3);
    // The three first loads, the rewarded reload after the show and the interstitial asked for by
    // hand make five, while the bid count stays at 3.
    EXPECT_EQ(loads.size(), 5u);
    EXPECT_EQ(Desk().Bidding.RequestCount, 3);
}

TEST_F(AdPipelineTests, AFailedLoadRetriesAfterTwoFourEightUpToSixtyFourSecondsAndASuccessDoesNotStartOver) {
    std::vector<double> failures;
    auto failed =
        Desk().Ads.LoadFailed.Subscribe([&](AdFormat format, const std::string&, const Platform::AdErrorInfo&) {
            // Every format's load fails in this test, so the others are left out to keep the gaps
            // between entries those of one retry chain.
            if (format == AdFormat::Rewarded)
                failures.push_back(clock);
        });
    Desk().Ads.LoadAnswer = Answer::Fails;
    Boot();
    // Eight failures span seven waits, 2 + 4 + 8 + 16 + 32 + 64 + 64 = 190 s or about 1900 frames,
    // which fits in the 2500 allowed.
    ASSERT_GE(FramesUntil([&] { return failures.size() == 8; }, 2500), 0);
    const std::vector<double> waits = {2, 4, 8, 16, 32, 64, 64};
    for (std::size_t i = 0; i < waits.size(); ++i)
        EXPECT_NEAR(failures[i + 1] - failures[i], waits[i], 0.25) << "retry " << i + 1;

    // A load that succeeds keeps the count: the next failure waits 64 s too.
    Desk().Ads.LoadAnswer = Answer::Promptly;
    // The retry already pending after the eighth failure is up to 640 frames away, hence the limit
    // of 700.
    ASSERT_GE(FramesUntil([] { return Max().IsRewardReady(); }, 700), 0);
    Desk().Ads.LoadAnswer = Answer::Fails;
    // Closing this show starts a reload, which fails and gives the ninth failure. The tenth is its
    // retry, and its gap shows which wait was used.
    Max().ShowReward("x", nullptr, nullptr, nullptr);
    ASSERT_GE(FramesUntil([&] { return failures.size() == 9; }, 100), 0);
    ASSERT_GE(FramesUntil([&] { return failures.size() == 10; }, 700), 0);
    EXPECT_NEAR(failures[9] - failures[8], 64, 0.25);
}

TEST_F(AdPipelineTests, ANoAdsPlayerLoadsOnlyRewardedAdsAndNoAdsHidesTheBanner) {
    Watch();
    Boot(true);
    Frames(10);
    EXPECT_EQ(loads, std::vector<std::string>{"reward-0001 after bid 1: amazon_ad_response"});
    EXPECT_TRUE(Max().IsRewardReady());

    Restart();
    Watch();
    Boot();
    ASSERT_GE(FramesUntil([&] { return loads.size() == 3; }), 0);
    Max().ShowBanner({1, 1, 1, 1});
    EXPECT_TRUE(Desk().Ads.BannerVisible());
    Max().NoAds();
    EXPECT_FALSE(Desk().Ads.BannerVisible());
    Max().LoadBanner();
    Max().LoadInterstitial();
    Max().LoadReward();
    Frames(3);
    // Three loads from the boot and one from LoadReward. After NoAds the banner and interstitial
    // calls load nothing.
    ASSERT_EQ(loads.size(), 4u);
    // Compares the 11 characters of the unit's name and leaves out the bid count and extras.
    EXPECT_EQ(loads.back().substr(0, 11), "reward-0001");
}

TEST_F(AdPipelineTests, TheAdStartHourHoldsBannerAndInterstitialsUntilThatManyHoursAfterInstall) {
    Boot();
    // 46 s is past the 45 s pacing, and level 5 is above the start level, so the hours alone
    // decide the results below.
    Frames(460); // past the interstitial's start pacing
    Desk().Analytics.Deliver("adStartHour", "24");
    struct Case {
        int hours;
        bool ready;
    };
    // The limit itself counts as reached: 23 hours are held back, 24 are not.
    for (const Case c : {Case{0, false}, Case{23, false}, Case{24, true}, Case{100, true}}) {
        SCOPED_TRACE(c.hours);
        EXPECT_EQ(Max().IsBannerReady(5, c.hours), c.ready);
        EXPECT_EQ(Max().IsInterstitialReady(5, c.hours), c.ready);
    }
    EXPECT_TRUE(Max().IsBannerReady(std::nullopt, 0)) << "without a level nothing is gated";
    EXPECT_TRUE(Max().IsInterstitialReady(std::nullopt, 0));
}

TEST_F(AdPipelineTests, AFormatReplacedWhileItsLoadOrWatchdogWaitsDoesNothingMore) {
    // The first rewarded load waits on a pre-bid that never answers; a new start of the SDK replaces the formats.
    Desk().Bidding.BidAnswer = Answer::Silent;
    Boot();
    Max().InitializeSDK(Sdk().SDKParameter()->MAX, false, {}).Forget();
    // 20 s leave time for a wait on the silent bid to run out, if there is one, and the replaced
    // format must not load even then.
    Frames(200);
    EXPECT_FALSE(Desk().Ads.IsReady(AdFormat::Rewarded, "reward-0001")) << "the gone format loaded";

    // A show the SDK never displays, and its format replaced before the watchdog runs out.
    Max().LoadReward();
    ASSERT_GE(FramesUntil([] { return Max().IsRewardReady(); }), 0);
    Desk().Ads.ShowAnswer = Answer::Silent;
    int called = 0;
    // All three callbacks share one counter, so a call to any of them after the format is replaced
    // shows up.
    Max().ShowReward("x", [&] { ++called; }, [&] { ++called; }, [&] { ++called; });
    Max().InitializeSDK(Sdk().SDKParameter()->MAX, false, {}).Forget();
    // Twice the watchdog's 5 s. The replaced format must end without a close, a reward or a
    // time-out.
    Frames(100);
    EXPECT_EQ(called, 0);
}

} // namespace
