// Pictures of the boot screen, the loading blocker and the shipped level 2's first stages, drawn offscreen as the
// program draws them, to hold beside the game's reference look. The numbers check only that the paper and the board
// reached the picture.
#include "GameRunFixture.h"
#include "board/GameLayout.h"
#include "engine/host/FrameDrawer.h"
#include "engine/render/GlContext.h"
#include "flow/Startup.h"
#include "services/economy/LocalDate.h"
#include "ui/hub/UIDailyBonus.h"
#include "ui/hub/UIDailyChallengeChest.h"
#include "ui/hub/UIStepReward.h"

namespace Testing {
namespace {

constexpr glm::ivec2 Screen{540, 960};

class Look : public GameRun {
protected:
    void SetUp() override {
        shippedLevels = true;
        GameRun::SetUp();
        std::string error;
        _context = Engine::GlContext::CreateHidden(Screen, error);
        if (!_context)
            GTEST_SKIP() << "no OpenGL ES 3 context here: " << error;
        _drawer = std::make_unique<Engine::FrameDrawer>();
        onDraw = [this] { _drawer->Draw(Screen); };
    }
    void TearDown() override {
        Stop();
        _drawer.reset();
        _context.reset();
        GameRun::TearDown();
    }
    glm::ivec4 Pixel(int x, int y) const {
        const std::vector<std::uint8_t> pixels = _drawer->Renderer().ReadPixels();
        const std::size_t at = (static_cast<std::size_t>(y) * Screen.x + x) * 4;
        return {pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
    }
    // Draws one frame and writes it; the frames between pictures are not drawn, which keeps the test quick.
    bool Capture(const std::string& name) {
        host->SetDraws(true);
        runtime->RunFrames(1);
        host->SetDraws(false);
        return _drawer->Renderer().Capture(name);
    }

private:
    std::unique_ptr<Engine::GlContext> _context;
    std::unique_ptr<Engine::FrameDrawer> _drawer;
};

TEST_F(Look, TheBootScreenTheLoadingBlockerAndAStageChangeArePictured) {
    Start("", State::LoadLevel, [] { Player().Level = 2; });
    ASSERT_TRUE(RunUntil([] { return Engine::SceneManager::FindObjectOfType<Game::Startup::Loading>() != nullptr; }));
    runtime->RunFrames(3);
    EXPECT_TRUE(Capture("boot-540x960.png"));
    EXPECT_EQ(Pixel(4, 4), glm::ivec4(0xF7, 0xF0, 0xE3, 0xFF)) << "paper";
    ASSERT_TRUE(RunUntilState(State::LoadLevel));
    runtime->RunFrames(2);
    EXPECT_TRUE(Capture("loading-540x960.png"));
    ASSERT_TRUE(RunUntilState(State::Game));
    runtime->RunFrames(40); // the loading screen's fade
    EXPECT_TRUE(Capture("level-540x960.png"));
    const Game::Stage* first = Controller()->Stage();
    PlayStage();
    ASSERT_TRUE(RunUntilState(State::LoadNextStage));
    EXPECT_TRUE(Capture("cleared-540x960.png"));
    // Half way through the slide: the new stage comes in from the right as the old one leaves.
    ASSERT_TRUE(RunUntil([first] {
        const Game::Stage* stage = Controller()->Stage();
        return stage != first && stage->Transform().Position().x < 5.5f;
    }));
    EXPECT_TRUE(Capture("slide-540x960.png"));
    ASSERT_TRUE(RunUntilState(State::Game));
    runtime->RunFrames(2);
    EXPECT_TRUE(Capture("second-stage-540x960.png"));
}

TEST_F(Look, TheHomeTheFirstTutorialAndTheResultArePictured) {
    Start();
    ASSERT_TRUE(RunUntilState(State::Home));
    runtime->RunFrames(40); // the loading screen's fade and the home screen's entrance
    EXPECT_TRUE(Capture("game-home-540x960.png"));
    TapWhenShown("UIHome", "Play");
    ASSERT_TRUE(RunUntilState(State::Tutorial));
    runtime->RunFrames(40);
    EXPECT_TRUE(Capture("game-tutorial-540x960.png"));
    PlayStage();
    ASSERT_TRUE(RunUntilState(State::Result));
    runtime->RunFrames(150);
    auto* layout = Engine::SceneManager::FindObjectOfType<Game::GameLayout>();
    ASSERT_NE(layout, nullptr);
    Engine::Transform* card = layout->GameObject().Transform().Find("BlockArea/TrayCard");
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->GameObject().ActiveSelf()) << "the result shows the plan without the tray's card";
    EXPECT_TRUE(Capture("game-result-540x960.png"));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The hub's rewards on a January evening at level 11: the daily bonus's chest shut and open, the calendar's month
// chest at the fourteenth day played, and the calendar under it; then, under the step-reward switch, the ladder
// with its first rung taken.
TEST_F(Look, TheHubRewardsArePicturedShutOpenAndClaimedWithoutAnError) {
    const Engine::Ticks evening = Game::LocalDate::FromDate(2026, 1, 15, 18);
    Start("", State::LoadHome, [evening] {
        Player().Level = 11;
        Game::SaveData::DailyBonusDataSaver::Instance().Data().LastReceivedTicks = evening - Engine::TicksPerDay;
        auto& challenge = Game::SaveData::DailyChallengeDataSaver::Instance().Data();
        challenge.ChallengingYearMonth = Game::SaveData::YearMonth{2026, 1};
        challenge.CompletedDays = {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15};
        challenge.CheckedGaugeProgress = 13;
        Game::SaveData::PlayerDataSaver::Instance().Save();
    });
    host->Clock().SetUtc(evening);
    TapWhenShown("UIDailyBonus", "OpenChest");
    runtime->RunFrames(5);
    EXPECT_TRUE(Capture("hub-daily-bonus-opening-540x960.png"));
    runtime->RunFrames(90);
    EXPECT_TRUE(Capture("hub-daily-bonus-open-540x960.png"));
    TapWhenShown("UIDailyBonus", "Claim");
    ASSERT_TRUE(RunUntil([] { return !Game::UI::UIDailyBonus::Instance()->IsShow(); }));
    TapWhenShown("UIHome", "Open");
    ASSERT_TRUE(RunUntil([] { return Game::UI::UIDailyChallengeChest::Instance()->IsShow(); }));
    runtime->RunFrames(20);
    EXPECT_TRUE(Capture("hub-month-chest-540x960.png"));
    TapWhenShown("UIDailyChallengeChest", "OpenChest");
    runtime->RunFrames(90);
    EXPECT_TRUE(Capture("hub-month-chest-open-540x960.png"));
    TapWhenShown("UIDailyChallengeChest", "Claim");
    ASSERT_TRUE(RunUntil([] { return !Game::UI::UIDailyChallengeChest::Instance()->IsShow(); }));
    runtime->RunFrames(40);
    EXPECT_TRUE(Capture("hub-calendar-540x960.png"));
    TapWhenShown("UIDailyChallenge", "Close");
    ASSERT_TRUE(RunUntilState(State::Home));
    EXPECT_TRUE(errors.empty()) << errors.front();

    Stop();
    WriteRemoteConfig(R"({"stepreward":"1"})");
    Start();
    host->Clock().SetUtc(evening);
    TapWhenShown("UIHome", "StepReward");
    TapWhenShown("UIStepReward", "Free");
    runtime->RunFrames(60);
    TapWhenShown("UIStepReward", "Reward");
    ASSERT_TRUE(RunUntil([] { return Game::UI::UIStepReward::Instance()->ResultStep() == 2; }, 600));
    runtime->RunFrames(90);
    EXPECT_TRUE(Capture("hub-step-reward-540x960.png"));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Look, TheFloorPlanWithItsTrayAndTheRoomShopArePictured) {
    Start("", State::TransitToFloorPlan, [] {
        Game::SaveData::CoinDataSaver::Instance().Data().Coin = 1000;
        Game::SaveData::MyHouseDataSaver::Instance().Data().UnlockBlockIDs = {2, 3};
        Player().Level = 20;
    });
    ASSERT_TRUE(RunUntilState(State::FloorPlan, 3000));
    runtime->RunFrames(30);
    EXPECT_TRUE(Capture("floorplan-540x960.png"));
    TapWhenShown("UIFloorPlan", "AddRoom");
    ASSERT_TRUE(RunUntilState(State::AddRoom));
    runtime->RunFrames(30);
    EXPECT_TRUE(Capture("addroom-540x960.png"));
}

} // namespace
} // namespace Testing
