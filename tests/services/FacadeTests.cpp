/*
 * Drives the analytics, ad, purchase and deep link facades against fakes and reads the outcome
 * from recorded events, counters and callbacks. Ad tests hand a fake mediation to AdManager, start
 * a show and then call the stored callbacks themselves, playing the part of the SDK. The recorder
 * is new for each test, so indexes into its list count from the test's own first event. The
 * managers are singletons, which is why state is reset between tests.
 */
#include "ServicesFixture.h"
#include "engine/assets/AssetStore.h"
#include "engine/async/Scheduler.h"
#include "services/deeplink/DeepLinkController.h"
#include "services/economy/CoinUtils.h"
#include "services/purchases/IAPManager.h"

#include <fstream>

namespace {

using namespace Game;
using Params = EventParameters;

class FacadeTest : public ServicesTest::ServicesFixture {
protected:
    // IAPManager is reset first, while the analytics channels and the AdManager instance are still
    // in place; the base TearDown takes both away.
    void TearDown() override {
        IAPManager::ResetInstance();
        ServicesFixture::TearDown();
    }
};

// A mediation SDK whose rewarded show, and when asked its interstitial, the test finishes by hand.
struct FakeMediation final : AdMediation {
    bool rewardReady = true;
    bool holdInterstitial = false;
    // A show that stores callbacks overwrites the earlier ones, so a test can finish just the
    // latest show. Setting one to nullptr drops it unanswered.
    std::function<void()> closed, rewarded, timeout, interstitialClosed;
    bool IsBannerReady(std::optional<int>, int) override { return true; }
    void ShowBanner() override { ++banners; }
    void HideBanner() override {}
    void NoAds() override {}
    bool IsInterstitialReady(std::optional<int>, int) override { return true; }
    void ShowInterstitial(std::function<void()> onClose) override {
        // By default the interstitial closes inside the show call, so onClose runs before
        // ShowInterstitial returns. Holding it back lets a test look at the wait in between.
        if (holdInterstitial)
            interstitialClosed = std::move(onClose);
        else
            onClose();
    }
    bool IsRewardReady() override { return rewardReady; }
    void ShowReward(const std::string&, std::function<void()> c, std::function<void()> r,
                    std::function<void()> t) override {
        closed = std::move(c);
        rewarded = std::move(r);
        timeout = std::move(t);
    }
    int banners = 0;
};

TEST_F(FacadeTest, TheStageContextAndRoundedTimesReachTheCustomEvents) {
    Analytics::LevelStart(GameMode::Level, 12);
    Analytics::StageStart(GameMode::Level, 12, 0, 2.5f);
    Analytics::StageComplete(GameMode::Level, 12, 0, 3.5f, 10.49f);
    // This reference points into the sent vector, so it is read before the next analytics call,
    // which may grow the vector and leave it dangling. Index 3 counts the events of all channels,
    // not just the custom ones.
    const auto& stage = channels->sent[3].parameters;
    EXPECT_EQ(channels->sent[3].name, "Stage");
    EXPECT_EQ(stage, (Params{{"mode", "Level"},
                             {"playtime", "0"},
                             {"level", "12"},
                             {"stage", "121"},
                             {"levelTime", "2"},
                             {"stageTime", "0"},
                             {"status", "start"}}));
    // Halves go to the even neighbour: 2.5 became "2" above and 3.5 becomes "4" here. Cutting off
    // the fraction would give 3 here, and rounding halves up would have given 3 above. The 10.49
    // below is simply nearer to 10.
    EXPECT_EQ(channels->sent[5].parameters[4], (std::pair<std::string, std::string>{"levelTime", "4"}));
    EXPECT_EQ(channels->sent[5].parameters[5], (std::pair<std::string, std::string>{"stageTime", "10"}));
    EXPECT_EQ(channels->ints["total_play_count"], 1);
    EXPECT_EQ(channels->ints["total_level_play_count"], 1);

    // A daily challenge raises the total count to 2 but leaves the level count at 1. The two level
    // starts together also leave a single tracking event.
    Analytics::LevelStart(GameMode::DailyChallenge, 3);
    EXPECT_EQ(channels->ints["total_play_count"], 2);
    EXPECT_EQ(channels->ints["total_level_play_count"], 1);
    EXPECT_EQ(channels->Names("tracking"), std::vector<std::string>{"level_start"});
}

TEST_F(FacadeTest, AdErrorsAndMessagesAreSentAsAgreed) {
    Analytics::AdRewardLoadFailed("unit", std::nullopt);
    const auto& params = channels->sent[0].parameters;
    // Without error info the event keeps its full set of eight parameters: the unit, then the text
    // "null" in the seven others. The size is asserted first because the next line indexes into
    // the list.
    ASSERT_EQ(params.size(), 8u);
    EXPECT_EQ(params[0].second, "unit");
    for (std::size_t i = 1; i < params.size(); ++i)
        EXPECT_EQ(params[i].second, "null");
    // Dots, colons, semicolons and spaces each become one underscore and runs are not merged, so
    // the semicolon and two spaces before x give three underscores.
    EXPECT_EQ(Analytics::FormatMessageToCustomEvent("No fill. code: 3;  x"), "No_fill__code__3___x");
    Analytics::UseHint(std::nullopt);
    EXPECT_EQ(channels->sent[1].parameters.size(), 3u);
    // The code goes by its name; one the game has no name for, by its number.
    for (const auto& [code, text] : std::vector<std::pair<Platform::AdErrorCode, std::string>>{
             {Platform::AdErrorCode::NoFill, "NoFill"},
             {Platform::AdErrorCode::NetworkTimeout, "NetworkTimeout"},
             {static_cast<Platform::AdErrorCode>(-5603), "-5603"}}) {
        Analytics::AdRewardDisplayFailed("unit", AdErrorInfo{code, "No fill.", 2, "", "", "w", 10});
        EXPECT_EQ(channels->sent.back().parameters[1], (std::pair<std::string, std::string>{"code", text}));
    }
    // Were nothing sent here, back() would still be the display failure with its parameters, and
    // the check for an empty list would fail.
    Analytics::DailyBonusRewardFirstInSession();
    EXPECT_TRUE(channels->sent.back().parameters.empty());
}

TEST_F(FacadeTest, PlayTimeIsStoredAtEachFiveSecondMark) {
    Analytics::StartPlayTime();
    // 48 steps of a quarter second make 12 seconds. 0.25 is exact in binary, so the sum meets 5
    // and 10 without rounding error, and the last two seconds are counted but not yet stored.
    for (int frame = 0; frame < 12 * 4; ++frame)
        Analytics::AddPlayTime(0.25f);
    EXPECT_EQ(channels->floats["play_time"], 10.0f) << "stored at the 10 s mark, not at 12 s";
}

TEST_F(FacadeTest, ARewardedAdReportsEachStepAndClosesOnce) {
    auto mediation = std::make_shared<FakeMediation>();
    AdManager::Instance().SetProviders(mediation, nullptr);
    struct Case {
        bool rewardFirst;
        bool result;
        std::vector<std::string> events;
    };
    // With a reward the flag event comes first, then the close, and the reward itself is reported
    // last. Without one the list ends at the close and the caller is told false.
    for (const Case& c : {Case{true,
                               true,
                               {"ad_click_reward", "ad_request_reward", "ad_receive_reward_flag", "ad_close_reward",
                                "ad_receive_reward"}},
                          Case{false, false, {"ad_click_reward", "ad_request_reward", "ad_close_reward"}}}) {
        // The same recorder serves both cases, so the first one's events must go before the second
        // is compared.
        channels->sent.clear();
        int closes = 0;
        // Starts as the opposite of the expected answer, so a callback that never runs cannot pass
        // the check.
        bool result = !c.result;
        AdManager::Instance().ShowReward(
            [&](bool rewarded) {
                ++closes;
                result = rewarded;
            },
            "hint", ToastPosition::Header);
        if (c.rewardFirst)
            mediation->rewarded();
        mediation->closed();
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(channels->Names(), c.events);
    }
}

// A flow waiting for an ad goes on when it closes; when the ad's callback is dropped unanswered (the game restarted in
// the middle of it), the flow's token or the engine's stop still ends the wait, so nothing is left waiting for good.
TEST_F(FacadeTest, AnAdWaitEndsWhenTheAdClosesOrWithTheFlowOrTheEngine) {
    auto mediation = std::make_shared<FakeMediation>();
    mediation->holdInterstitial = true;
    AdManager::Instance().SetProviders(mediation, nullptr);
    const auto update = [] { Engine::Scheduler::Run(Engine::FrameTiming::Update); };

    Engine::Task<> closed = AdManager::Instance().ShowInterstitialAsync();
    // This pass gives the task a chance to finish too early; it must still be waiting, as the ad
    // is open.
    update();
    EXPECT_FALSE(closed.IsCompleted());
    mediation->interstitialClosed();
    // The close callback is called outside the scheduler, so the task is checked only after
    // another Update pass has had the chance to resume it.
    update();
    EXPECT_TRUE(closed.IsCompletedSuccessfully());

    Engine::CancellationSource flow;
    Engine::Task<> left = AdManager::Instance().ShowInterstitialAsync(flow.Token());
    // With the callback gone, the token is the one thing left here that can end this wait.
    mediation->interstitialClosed = nullptr;
    flow.Cancel();
    update();
    EXPECT_TRUE(left.IsCanceled());

    Engine::Task<bool> reward = AdManager::Instance().ShowRewardAsync("hint", ToastPosition::Header);
    // Only the close callback is dropped. The rewarded and timeout callbacks stay stored but are
    // not called, so the task remains open over the next pass.
    mediation->closed = nullptr;
    update();
    EXPECT_FALSE(reward.IsCompleted());
    // No Update pass follows the shutdown: the wait must end within this call, and as canceled,
    // not as a completed task with a false result.
    Engine::Scheduler::Shutdown();
    EXPECT_TRUE(reward.IsCanceled());
}

TEST_F(FacadeTest, ANotReadyRewardedAdToastsAndClosesAtOnce) {
    auto mediation = std::make_shared<FakeMediation>();
    mediation->rewardReady = false;
    AdManager::Instance().SetProviders(mediation, nullptr);
    float toastSeconds = 0;
    auto subscription = AdManager::Instance().OnToast.Subscribe(
        [&](const std::string&, ToastPosition, float seconds) { toastSeconds = seconds; });
    // Starts true, so false can only come from the callback, and it must come before ShowReward
    // returns because no frame is run here.
    bool closedWith = true;
    AdManager::Instance().ShowReward([&](bool r) { closedWith = r; }, "addlife", ToastPosition::Header);
    EXPECT_FALSE(closedWith);
    EXPECT_EQ(toastSeconds, 1.5f);
    // The click is reported but no request follows it, since the show stops at the readiness
    // check.
    EXPECT_EQ(channels->Names(), std::vector<std::string>{"ad_click_reward"});

    // After Initialize(true) the banner call no longer reaches the mediation and the interstitial
    // is refused, although the fake reports both as ready.
    AdManager::Instance().Initialize(true);
    AdManager::Instance().ShowBanner();
    EXPECT_EQ(mediation->banners, 0);
    EXPECT_FALSE(AdManager::Instance().IsInterstitialCanShow(50, 50));
}

TEST_F(FacadeTest, ProductsGrantTheirTable) {
    const auto bundle = IAPManager::GetRewardItem(IAPProduct::SmallBundle);
    ASSERT_EQ(bundle.size(), 4u);
    EXPECT_EQ(bundle[3].RewardType(), RewardType::UnlimitedLife);
    EXPECT_EQ(bundle[3].Amount, 60);
    // Both a named value without a reward table and a number without an enumerator throw. The
    // message uses the name where there is one and the bare number otherwise.
    for (auto [product, text] : {std::pair{IAPProduct::None, "Invalid IAPProduct: None"},
                                 std::pair{static_cast<IAPProduct>(14), "Invalid IAPProduct: 14"}}) {
        try {
            IAPManager::GetRewardItem(product);
            // Reached only when nothing was thrown. It marks the test as failed but lets the loop
            // go on to the next product.
            ADD_FAILURE();
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), text);
        }
    }
    IAPManager& iap = IAPManager::Instance();
    // The refused product leaves the balance at its starting 1000; the bundle then adds 2000.
    EXPECT_FALSE(iap.OnReflectPurchase(IAPProduct::FailOffer));
    EXPECT_EQ(GemUtils::GetGem(), 1000);
    EXPECT_TRUE(iap.OnReflectPurchase(IAPProduct::NoAdsBundle));
    EXPECT_EQ(GemUtils::GetGem(), 3000);
    EXPECT_FALSE(iap.CanRestore(IAPProduct::NoAds));
    EXPECT_FALSE(iap.CanRestore(IAPProduct::Gem1000));
    // After the bundle, NoAds2 counts as purchased while the bundle itself does not, so this is
    // not a plain list of what was bought.
    EXPECT_TRUE(iap.HasPurchased(IAPProduct::NoAds2));
    EXPECT_FALSE(iap.HasPurchased(IAPProduct::NoAdsBundle));
}

TEST_F(FacadeTest, PurchasesBeforeTheStoreIsConnectedFail) {
    int failures = 0;
    auto subscription = IAPManager::Instance().PurchaseFailed.Subscribe([&] { ++failures; });
    IAPManager::Instance().Purchase(IAPProduct::Gem1000);
    // An optional tells a callback that never ran, which leaves it empty, from one that answered
    // false.
    std::optional<bool> restored;
    IAPManager::Instance().Restore([&](bool ok) { restored = ok; });
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(restored, false);
    EXPECT_FALSE(IAPManager::Instance().GetMetaData(IAPProduct::Gem1000));
}

TEST_F(FacadeTest, WebLinksBecomeGameLinks) {
    struct Case {
        const char* url;
        const char* normalized;
    };
    // For https links the scheme, host and port give way to the game's own scheme, while http
    // links stay as they are. The last case has a second https address in its query, and that one
    // loses its scheme and host too, leaving just its path.
    for (const Case& c : {Case{"plimvoke://vantrel/5", "plimvoke://vantrel/5"},
                          Case{"https://example.com:8443/vantrel/5", "plimvoke://vantrel/5"},
                          Case{"https://example.com", "plimvoke://"},
                          Case{"http://example.com/vantrel/5", "http://example.com/vantrel/5"},
                          Case{"https://a.b/vantrel/2?next=https://evil.example/x", "plimvoke://vantrel/2?next=/x"}}) {
        EXPECT_EQ(DeepLinkController::NormalizeUrl(c.url), c.normalized) << c.url;
    }
    DeepLinkController controller;
    int raised = 0;
    auto subscription = controller.OnDeepLinkActivated.Subscribe([&](const std::string&) { ++raised; });
    // The controller is given the raw web link but keeps the normalized one, and it raises its
    // event once.
    controller.OnDeepLinkActivatedCallback("https://x.y/vantrel/3");
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(controller.DeeplinkURL(), "plimvoke://vantrel/3");
    EXPECT_TRUE(controller.UsingDeepLink());
}

} // namespace

namespace {

// Counts live adapters, so a test sees that a second Initialize replaces the first.
struct CountingAdapter final : Game::StoreAdapter {
    // Static, so it lives on between tests: an adapter left alive by one would be counted in the
    // next.
    static inline int live = 0;
    CountingAdapter() { ++live; }
    ~CountingAdapter() override { --live; }
    void Initialize(Game::StoreCallbacks given) override { callbacks = std::move(given); }
    // Answers within the call. The reward is granted first through reflectPurchase, and success is
    // reported only if that returned true.
    void Purchase(Game::IAPProduct product) override {
        if (callbacks.reflectPurchase(product))
            callbacks.purchaseSuccess(product);
    }
    void Restore(std::function<void(bool)> callback) override { callback(false); }
    std::optional<Game::IAPMetadata> GetMetaData(Game::IAPProduct) override {
        Game::IAPMetadata metadata;
        metadata.LocalizedPriceString = "$0.99";
        return metadata;
    }
    bool IsAvailableToPurchase(Game::IAPProduct) override { return true; }
    Game::StoreCallbacks callbacks;
};

TEST_F(FacadeTest, InitializeNeedsTheCatalogueAndKeepsOneAdapter) {
    // The test's own folder has no catalogue yet, so the first Initialize throws. It gets through
    // once the file exists.
    Engine::Assets::SetRoot(_folder);
    EXPECT_THROW(IAPManager::Instance().Initialize(), std::runtime_error);
    std::filesystem::create_directories(_folder / "Settings");
    // The temporary stream is destroyed at the end of this statement, which closes the file, so
    // its content is on disk before Initialize reads it.
    std::ofstream(_folder / "Settings" / "TeamQuilKit.IAPMaster.json") << "{}";
    IAPManager::SetAdapterFactory([] { return std::make_unique<CountingAdapter>(); });
    IAPManager::Instance().Initialize();
    IAPManager::Instance().Initialize();
    EXPECT_EQ(CountingAdapter::live, 1);

    std::vector<IAPProduct> succeeded;
    auto subscription = IAPManager::Instance().PurchaseSuccess.Subscribe([&](IAPProduct p) { succeeded.push_back(p); });
    IAPManager::Instance().Purchase(IAPProduct::Gem5000);
    EXPECT_EQ(succeeded, std::vector<IAPProduct>{IAPProduct::Gem5000});
    EXPECT_EQ(GemUtils::GetGem(), 6000);
    EXPECT_EQ(channels->Names().back(), "purchase");

    // The factory is set through a static call and would otherwise serve later tests too.
    // Resetting the manager then destroys the adapter it still holds, which brings the count to
    // zero.
    IAPManager::SetAdapterFactory(nullptr);
    IAPManager::ResetInstance();
    EXPECT_EQ(CountingAdapter::live, 0);
    Engine::Assets::SetRoot("assets");
}

} // namespace
