// Lives and the shop in the real game, by pointer on the virtual clock: the refill that Play leads to without
// lives, the shop reached from it, a bundle bought and a purchase cancelled at the store's sheet, and the ad
// removal; every outcome is read again from the saves after a restart.
#include "GameRunFixture.h"
#include "platform/desktop/DesktopAdMediation.h"
#include "services/ads/AdManager.h"
#include "services/economy/CoinUtils.h"
#include "services/economy/LivesUtils.h"
#include "ui/widgets/UIAppButton.h"
#include "ui/widgets/UILoading.h"

#include <fstream>
#include <iterator>

namespace Testing {
namespace {

class LivesAndShop : public GameRun {
protected:
    // The game under lives and a clock, with this many lives at the start; interstitials may come at once.
    void StartWithLives(int lives) {
        WriteRemoteConfig(R"({"timelimit":"1","iStartTimer":"0"})");
        Start("", State::LoadHome, [lives] { Game::LivesUtils::SetLives(lives); });
        ASSERT_TRUE(RunUntilState(State::Home));
    }
    // A restart on the same day: the new process reads the clock where the old one stopped.
    void Restart() {
        const Engine::Ticks utc = host->Clock().UtcNow();
        Stop();
        Start();
        host->Clock().SetUtc(utc);
        ASSERT_TRUE(RunUntilState(State::Home));
    }
    void Later(double seconds) {
        host->Clock().SetUtc(host->Clock().UtcNow() + Engine::FromSeconds(seconds));
        runtime->RunFrames(2);
    }

    // From the home's lives counter through the refill's gem counter into the shop.
    void OpenShop() {
        TapWhenShown("UIHome", "Lives");
        ASSERT_TRUE(RunUntilState(State::LifeRefill));
        TapWhenShown("UILifeRefill", "Gems");
        ASSERT_TRUE(RunUntil([] { return Find("UIShop", "Packs") != nullptr; }));
        runtime->RunFrames(20);
    }
    // Presses a pack's price and answers the store's sheet.
    void Buy(const std::string& pack, const std::string& answer) {
        Engine::GameObject* row = Find("UIShop", pack + ".svg");
        ASSERT_NE(row, nullptr) << pack;
        Tap(row->Transform().Find("Price")->GameObject());
        TapWhenShown("UIStoreSheet", answer);
        runtime->RunFrames(30);
    }
    static std::string Text(const std::string& screen, const std::string& name) {
        Engine::GameObject* object = Find(screen, name);
        return object ? object->GetComponent<Engine::Label>()->Text() : "(not shown)";
    }
    static bool Veiled() { return Game::UI::UILoading::Instance()->IsShow(); }
    static int Gems() { return Game::GemUtils::GetGem(); }
    // Whole minutes of unlimited lives left, rounded up, as the seconds run on while the test taps.
    static int UnlimitedMinutes() {
        const Engine::Ticks left = Game::LivesUtils::LoadUnlimitedEndTime() - Engine::Clock::Current().UtcNow();
        const Engine::Ticks minute = 60 * Engine::TicksPerSecond;
        return left > 0 ? static_cast<int>((left + minute - 1) / minute) : 0;
    }
    static Platform::Desktop::DesktopAdMediation& Ads() {
        return dynamic_cast<Platform::Desktop::DesktopAdMediation&>(Platform::Services::Ads());
    }
};

TEST_F(LivesAndShop, WithNoLivesPlayLeadsToTheRefillAndHalfAnHourLaterThereIsOne) {
    StartWithLives(0);
    TapWhenShown("UIHome", "Play");
    ASSERT_TRUE(RunUntilState(State::LifeRefill));
    runtime->RunFrames(20);
    EXPECT_EQ(Text("UILifeRefill", "Count"), "0");
    EXPECT_TRUE(Text("UILifeRefill", "Time").starts_with("29:")) << "the first life is due half an hour after the last";
    const int left = Game::LivesUtils::GetLivesInfo().TimeLeft();
    EXPECT_GT(left, 1790);
    Later(left - 2);
    EXPECT_EQ(Text("UILifeRefill", "Count"), "0");
    EXPECT_EQ(Text("UILifeRefill", "Time").substr(0, 4), "00:0");
    Later(3);
    EXPECT_EQ(Text("UILifeRefill", "Count"), "1");
    TapWhenShown("UILifeRefill", "Close");
    ASSERT_TRUE(RunUntilState(State::Home));

    Restart();
    EXPECT_EQ(Game::LivesUtils::RemainCount(), 1);
    TapWhenShown("UIHome", "Play");
    EXPECT_TRUE(RunUntil([] { return Controller()->CurrentState() == State::LoadLevel; }))
        << "a life is enough to play";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(LivesAndShop, ARefillForGemsFillsEveryLifeAndAVideoGivesOne) {
    StartWithLives(3);
    TapWhenShown("UIHome", "Lives");
    ASSERT_TRUE(RunUntilState(State::LifeRefill));
    TapWhenShown("UILifeRefill", "Refill");
    ASSERT_TRUE(RunUntilState(State::Home));
    EXPECT_EQ(Gems(), 100);
    EXPECT_TRUE(Game::LivesUtils::IsFull());
    std::ifstream events(data / "events.jsonl");
    const std::string logged((std::istreambuf_iterator<char>(events)), {});
    EXPECT_NE(logged.find("fill_life"), std::string::npos);

    Restart();
    EXPECT_EQ(Gems(), 100);
    EXPECT_TRUE(Game::LivesUtils::IsFull());
    Game::LivesUtils::SetLives(3);
    TapWhenShown("UIHome", "Lives");
    ASSERT_TRUE(RunUntilState(State::LifeRefill));
    TapWhenShown("UILifeRefill", "Get");
    // The video plays to its end and closes by itself.
    ASSERT_TRUE(RunUntil([] { return Find("UIAdPlaceholder", "Close") != nullptr; }));
    ASSERT_TRUE(RunUntilState(State::Home));
    EXPECT_EQ(Game::LivesUtils::RemainCount(), 4);
    EXPECT_EQ(Gems(), 100);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(LivesAndShop, ShortOfGemsTheRefillOpensTheShopAndSpendsNothing) {
    WriteRemoteConfig(R"({"timelimit":"1"})");
    Start("", State::LoadHome, [] {
        Game::LivesUtils::SetLives(2);
        Game::GemUtils::SaveGem(899, "test");
    });
    ASSERT_TRUE(RunUntilState(State::Home));
    TapWhenShown("UIHome", "Lives");
    ASSERT_TRUE(RunUntilState(State::LifeRefill));
    TapWhenShown("UILifeRefill", "Refill");
    TapWhenShown("UIShop", "Close");
    runtime->RunFrames(20);
    EXPECT_EQ(Controller()->CurrentState(), State::LifeRefill) << "the refill waits again";
    EXPECT_EQ(Gems(), 899);
    EXPECT_EQ(Game::LivesUtils::RemainCount(), 2);
    TapWhenShown("UILifeRefill", "Close");
    ASSERT_TRUE(RunUntilState(State::Home));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A life that comes back while the dialog waits may fill the lives: the refill then costs nothing and closes.
TEST_F(LivesAndShop, ARefillPressedOnceTheLivesAreFullAgainCostsNothing) {
    StartWithLives(4);
    TapWhenShown("UIHome", "Lives");
    ASSERT_TRUE(RunUntilState(State::LifeRefill));
    runtime->RunFrames(20);
    Later(Game::LivesUtils::GetLivesInfo().TimeLeft() + 1);
    EXPECT_EQ(Text("UILifeRefill", "Time"), "FULL");
    Tap(*Find("UILifeRefill", "Refill"));
    ASSERT_TRUE(RunUntilState(State::Home));
    EXPECT_EQ(Gems(), 1000);

    Restart();
    EXPECT_EQ(Gems(), 1000);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(LivesAndShop, TheSmallBundleIsPaidOutAndKept) {
    StartWithLives(4);
    ASSERT_EQ(Gems(), 1000);
    OpenShop();
    Buy("SmallBundle", "Buy");
    EXPECT_FALSE(Veiled());
    EXPECT_EQ(Gems(), 7000);
    EXPECT_EQ(Player().HintNum, 2);
    EXPECT_EQ(Player().TimeBoosterNum, 2);
    EXPECT_EQ(UnlimitedMinutes(), 60);
    runtime->RunFrames(120); // the fly-in
    EXPECT_EQ(Find("UIShop", "Gems")->Transform().Find("Text")->GameObject().GetComponent<Engine::Label>()->Text(),
              "7000");
    TapWhenShown("UIShop", "Close");
    // Unlimited lives fill the refill's need, so it closes by itself.
    ASSERT_TRUE(RunUntilState(State::Home));

    Restart();
    EXPECT_EQ(Gems(), 7000);
    EXPECT_EQ(Player().HintNum, 2);
    EXPECT_EQ(Player().TimeBoosterNum, 2);
    EXPECT_EQ(UnlimitedMinutes(), 60);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(LivesAndShop, ACancelledPurchaseChangesNothingAndLiftsTheVeil) {
    StartWithLives(4);
    OpenShop();
    Buy("SmallBundle", "Cancel");
    EXPECT_FALSE(Veiled());
    EXPECT_EQ(Gems(), 1000);
    EXPECT_EQ(Player().HintNum, 1);
    EXPECT_EQ(UnlimitedMinutes(), 0);
    // The shop answers presses again: the same pack can be bought now.
    Buy("SmallBundle", "Buy");
    EXPECT_EQ(Gems(), 7000);

    Restart();
    EXPECT_EQ(Gems(), 7000);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(LivesAndShop, AdRemovalEndsBannersAndInterstitialsAtOnce) {
    StartWithLives(4);
    ASSERT_TRUE(RunUntil([] { return Ads().BannerVisible(); }, 600));
    ASSERT_TRUE(Game::AdManager::Instance().IsInterstitialCanShow(50, 100));
    OpenShop();
    Buy("NoAds", "Buy");
    EXPECT_FALSE(Ads().BannerVisible());
    EXPECT_FALSE(Game::AdManager::Instance().IsInterstitialCanShow(50, 100));
    EXPECT_TRUE(Player().NoAds);
    Engine::Transform* price = Find("UIShop", "NoAds.svg")->Transform().Find("Price");
    EXPECT_TRUE(price->Find("Face/Check.svg")->GameObject().ActiveSelf()) << "owned";
    EXPECT_FALSE(price->GameObject().GetComponent<Game::UI::UIAppButton>()->Interactable());

    Restart();
    runtime->RunFrames(30);
    EXPECT_TRUE(Player().NoAds);
    EXPECT_FALSE(Ads().BannerVisible());
    EXPECT_FALSE(Game::AdManager::Instance().IsInterstitialCanShow(50, 100));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
} // namespace Testing
