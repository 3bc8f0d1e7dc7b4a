// The facades joined to the runtime kit, played on the desktop stand-ins: what a player sees and gets.
#include "ServicesFixture.h"
#include "engine/assets/AssetStore.h"
#include "engine/async/Scheduler.h"
#include "engine/async/Tweens.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "kit/integration/IAPMaster.h"
#include "kit/integration/SDKProvider.h"
#include "platform/DataFolder.h"
#include "platform/Preferences.h"
#include "platform/Services.h"
#include "platform/desktop/StandIns.h"
#include "services/ConnectServices.h"
#include "services/analytics/KitAnalyticsChannels.h"
#include "services/economy/CoinUtils.h"
#include "services/notification/LocalNotificationManager.h"
#include "services/purchases/IAPManager.h"
#include "support/Folders.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

using namespace Game;
using VerdiloxTeamQuil::Integration::SDKProvider;

class KitJoinTest : public ServicesTest::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        Engine::Scheduler::Shutdown();
        Engine::Tweens::Shutdown();
        Engine::Time::Reset(0);
        Engine::MainThread::Clear();
        Engine::Assets::SetRoot(Testing::ShippedAssets());
        // The folder is set before the preferences are opened and the services connected, so what
        // they write, such as events.jsonl, lands in this test's own folder.
        Platform::DataFolder::Set(_folder);
        Platform::Services::Reset();
        SDKProvider::Reset();
        Platform::Preferences::Open();
        ConnectServices();
        Analytics::SetChannels(channels); // what the facade sent; one test puts the kit's channels back
        Engine::Task<> boot = SDKProvider::Instance().Initialize(false, {});
        // Booting takes several frames. Waiting for a loaded rewarded ad as well lets a test show
        // one straight away. A fatal failure in SetUp makes the framework skip the test body, so
        // no test runs on a half-started kit.
        ASSERT_TRUE(FramesUntil([&] { return boot.IsCompleted() && AdManager::Instance().IsRewardReady(); }));
    }
    // Takes things down from the top: the managers first, then the provider and the services below
    // them. Tweens, tasks and posted calls are dropped after that, so none left over from this
    // test runs in the next.
    void TearDown() override {
        AdManager::ResetInstance();
        IAPManager::SetAdapterFactory(nullptr);
        IAPManager::ResetInstance();
        LocalNotificationManager::SetPlatform(nullptr);
        LocalNotificationManager::ResetInstance();
        SDKProvider::Reset();
        VerdiloxTeamQuil::Integration::IAPMaster::Reset();
        Platform::Services::Reset();
        Platform::Preferences::Close();
        Platform::DataFolder::Set(std::nullopt);
        Engine::Tweens::Shutdown();
        Engine::Scheduler::Shutdown();
        Engine::MainThread::Clear();
        ServicesFixture::TearDown();
    }

    // One frame as the frame loop runs it: the stand-ins' answers first, then tasks and tweens.
    void Frame(double seconds = 0.1) {
        // Time passes only here. At the default step ten frames make one virtual second, so
        // Frames(60) covers six seconds without any real waiting.
        _time += seconds;
        Engine::MainThread::RunPosted();
        Engine::Time::BeginFrame(_time);
        Engine::Scheduler::Run(Engine::FrameTiming::Update);
        Engine::Tweens::Update();
        Engine::Scheduler::Run(Engine::FrameTiming::LateUpdate);
        Engine::Scheduler::Run(Engine::FrameTiming::EndOfFrame);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    // The condition is tried before the first frame, so one that already holds costs no time, and
    // once more at the end, so one met by the last frame still counts. The default limit gives up
    // after 100 virtual seconds.
    bool FramesUntil(const std::function<bool()>& condition, int limit = 1000) {
        for (int i = 0; i < limit && !condition(); ++i)
            Frame();
        return condition();
    }

    static Platform::Desktop::StandIns& Desk() { return Platform::Desktop::Current(); }

    double _time = 0;
};

TEST_F(KitJoinTest, ARewardedAdPaysOnlyWhenWatchedToTheEnd) {
    struct Case {
        const char* name;
        bool closeEarly;
        bool paid;
    };
    for (const Case& c : {Case{"watched", false, true}, Case{"closed early", true, false}}) {
        SCOPED_TRACE(c.name);
        // The second case must not depend on how quickly another ad is loaded after the first one
        // was shown.
        ASSERT_TRUE(FramesUntil([] { return AdManager::Instance().IsRewardReady(); }));
        channels->sent.clear();
        // A list keeps both the number of answers and their values, so a second answer, say from
        // the watchdog, would show up as an extra element.
        std::vector<bool> closes;
        AdManager::Instance().ShowReward([&](bool rewarded) { closes.push_back(rewarded); }, "resultreward",
                                         ToastPosition::Center);
        // Half a virtual second: long enough for the ad to appear, short enough that closing it
        // now is early.
        Frames(5);
        ASSERT_TRUE(Desk().Ads.IsShowing());
        if (c.closeEarly)
            Desk().Ads.Close();
        Frames(60); // past the count-down and the provider's watchdog
        EXPECT_EQ(closes, std::vector<bool>{c.paid});
        EXPECT_FALSE(Desk().Ads.IsShowing());
        const auto names = channels->Names();
        EXPECT_NE(std::find(names.begin(), names.end(), "ad_impression_reward"), names.end())
            << "the kit's displayed event reaches the facade";
        // The two sides must agree: the reward event is present when the ad was watched through
        // and absent when it was closed early.
        EXPECT_EQ(std::find(names.begin(), names.end(), "ad_receive_reward") != names.end(), c.paid);
    }
}

TEST_F(KitJoinTest, TheFacadesEventsReachTheKitsProviders) {
    // Replaces the recorder from SetUp before anything is sent, so the events go through the kit
    // and can be read back from its file.
    Analytics::SetChannels(std::make_shared<KitAnalyticsChannels>());
    // No callback is passed: this test looks only at the events, and the show has to run to its
    // end without one.
    AdManager::Instance().ShowReward(nullptr, "resultreward", ToastPosition::Center);
    Frames(60);
    Analytics::UseCoin(50, "shop");
    Frames(2);
    std::ifstream file(_folder / "events.jsonl");
    const std::string log((std::istreambuf_iterator<char>(file)), {});
    for (const char* sent : {"ad_click_reward", "ad_impression_reward", "ad_receive_reward", "ad_score", "use_coin",
                             "virtual_resource_transaction"})
        EXPECT_NE(log.find(sent), std::string::npos) << sent;
    // Parameters leave in the order the game added them, not sorted by name.
    const auto line = log.find("virtual_resource_transaction");
    // A start of npos would make both searches below find nothing and say nothing about the order.
    ASSERT_NE(line, std::string::npos);
    // Both searches begin at the event's name, so the same keys in earlier lines are not taken by
    // mistake.
    EXPECT_LT(log.find("\"value\"", line), log.find("\"resource_type\"", line));
}

TEST_F(KitJoinTest, TheDailyReminderIsScheduledOnceThePlayerAllowsIt) {
    Engine::Task<bool> asked = LocalNotificationManager::RequestAuthorizationAsync();
    // The prompt has to appear within five frames, half a virtual second; the answer can only be
    // given once it is showing.
    ASSERT_TRUE(FramesUntil([] { return Desk().Notifications.IsPromptShowing(); }, 5));
    Frames(3);
    EXPECT_FALSE(asked.IsCompleted()) << "the request waits for the player";
    Desk().Notifications.Answer(true);
    ASSERT_TRUE(FramesUntil([&] { return asked.IsCompleted(); }, 5));
    EXPECT_TRUE(asked.Result());
    // Scheduled after the permission is granted, because a reminder set without permission is not
    // posted.
    LocalNotificationManager::SetRepeat("Bonus", "Come back", 17, 0);
    std::ifstream file(_folder / "events.jsonl");
    const std::string log((std::istreambuf_iterator<char>(file)), {});
    EXPECT_NE(log.find("\"scheduled\""), std::string::npos);
    EXPECT_NE(log.find("Come back"), std::string::npos);
}

TEST_F(KitJoinTest, AudioAdsStartAndFinishThroughTheFacade) {
    int started = 0, finished = 0;
    auto onStart = AdManager::Instance().OnAudioAdStarted.Subscribe([&] { ++started; });
    auto onFinish = AdManager::Instance().OnAudioAdFinished.Subscribe([&] { ++finished; });
    ASSERT_TRUE(AdManager::Instance().IsSkippableAudioAdAvailable());
    AdManager::Instance().ShowSkippableAudioAd();
    ASSERT_TRUE(FramesUntil([&] { return started == 1; }, 20));
    EXPECT_TRUE(AdManager::Instance().IsSkippableAudioAdPlaying());
    // The ad is hidden while it plays, so the finish event here comes from the hide and not from
    // the ad running out.
    AdManager::Instance().HideSkippableAudioAd();
    EXPECT_TRUE(FramesUntil([&] { return finished == 1; }, 20));
    // Eight more virtual seconds give a late start or finish event time to arrive, which would
    // push a count to two.
    Frames(80);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(finished, 1);
}

TEST_F(KitJoinTest, APurchaseOnTheDesktopStoreGrantsItsRewardOnce) {
    IAPManager::Instance().Initialize();
    // The store is not ready when Initialize returns; the product becomes available some frames
    // later, and its price is read only after that.
    ASSERT_TRUE(FramesUntil([] { return IAPManager::Instance().IsAvailableToPurchase(IAPProduct::Gem1000); }, 50));
    EXPECT_EQ(IAPManager::Instance().GetMetaData(IAPProduct::Gem1000)->LocalizedPriceString, "$0.99");

    std::vector<IAPProduct> succeeded;
    int failed = 0;
    auto onSuccess = IAPManager::Instance().PurchaseSuccess.Subscribe([&](IAPProduct p) { succeeded.push_back(p); });
    auto onFailed = IAPManager::Instance().PurchaseFailed.Subscribe([&] { ++failed; });
    // Taken before the purchase, so the checks measure what was added and do not rest on the
    // starting balance.
    const int gems = GemUtils::GetGem();
    IAPManager::Instance().Purchase(IAPProduct::Gem1000);
    // The purchase stops at a confirmation sheet. Confirming it plays the buyer's part, and the
    // frames after it carry the answer back to the manager.
    ASSERT_TRUE(FramesUntil([] { return Desk().Store.Sheet().has_value(); }, 20));
    Desk().Store.ConfirmSheet();
    Frames(30);
    EXPECT_EQ(succeeded, std::vector<IAPProduct>{IAPProduct::Gem1000});
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(GemUtils::GetGem(), gems + 1000);

    // A new adapter fetches the player's purchases again; a confirmed consumable is not delivered twice.
    IAPManager::Instance().Initialize();
    Frames(30);
    EXPECT_EQ(GemUtils::GetGem(), gems + 1000);
    EXPECT_EQ(succeeded.size(), 1u);
}

} // namespace
