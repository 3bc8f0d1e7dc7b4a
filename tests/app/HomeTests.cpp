// The home hub of the real game on the headless host: the garden behind the home screen, the way into a level
// by its play button, and presses that lead nowhere yet.
#include "GameRunFixture.h"
#include "board/Environment.h"
#include "board/Signboard.h"
#include "ui/hub/UIHome.h"
#include "ui/level/UIHeader.h"
#include "ui/level/UIHeaderV2.h"
#include "ui/widgets/UICoin.h"
#include "ui/widgets/UIGlobalToast.h"
#include "ui/widgets/UILoading.h"

namespace Testing {
namespace {

const std::string Home = "UIHome";
const std::string Play = "Play";

class Hub : public GameRun {
protected:
    // False means that Find met no such object, whether the screen or the object in it is missing,
    // so a failed check does not tell which.
    static bool Shown(const std::string& screen, const std::string& name) { return Find(screen, name) != nullptr; }
};

// Needs the game scene to be built: the Environment found there is dereferenced at once.
Game::Environment::Mode Scenery() { return Engine::SceneManager::FindObjectOfType<Game::Environment>()->CurrentMode(); }

TEST_F(Hub, TheGameStartsAtHomeInTheGardenBehindTheLoadingScreenForASecond) {
    Start();
    ASSERT_TRUE(RunUntilState(State::LoadHome));
    // The clock is read once LoadHome is reached, so the second measured below leaves out the boot
    // before it.
    const double start = Engine::Time::Now();
    EXPECT_TRUE(Game::UI::UILoading::Instance()->IsShow());
    ASSERT_TRUE(RunUntilState(State::Home));
    EXPECT_GE(Engine::Time::Now() - start, 1.0);
    runtime->RunFrames(20);
    EXPECT_FALSE(Game::UI::UILoading::Instance()->IsShow());
    EXPECT_EQ(Scenery(), Game::Environment::Mode::Home);
    EXPECT_TRUE(Shown(Home, Play));
    EXPECT_TRUE(Game::UI::UICoin::Instance()->GameObject().ActiveInHierarchy());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Hub, PlayOnTheHomeScreenLoadsTheNextLevelOnPaper) {
    // Past level 2, where the upgrade tutorial holds the home.
    Start("", State::LoadHome, [] { Player().Level = 3; });
    ASSERT_TRUE(RunUntilState(State::Home));
    TapWhenShown(Home, Play);
    ASSERT_TRUE(RunUntilState(State::Game));
    EXPECT_FALSE(Shown(Home, Play));
    EXPECT_EQ(Scenery(), Game::Environment::Mode::Game);
    // The displayed level is the one that the prepare step put into the player's data before the
    // controller's first flow.
    EXPECT_EQ(Controller()->LevelInfo()->DisplayLevel, 3);
    EXPECT_TRUE(Game::UI::UIHeader::Instance()->IsShow()) << "the plain header of the built-in configuration";
    EXPECT_FALSE(Game::UI::UIHeaderV2::Instance()->IsShow());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Hub, ATapOnASignboardSaysTheHouseIsComing) {
    Start();
    ASSERT_TRUE(RunUntilState(State::Home));
    runtime->RunFrames(40);
    // The loop keeps the last signboard found. With none in the scene the pointer stays null, and
    // the assertion ends the test before it is used.
    Engine::GameObject* signboard = nullptr;
    for (auto* marker : Engine::SceneManager::FindObjectsOfType<Game::Signboard>())
        signboard = &marker->GameObject();
    ASSERT_NE(signboard, nullptr);
    // Tap needs a RectTransform under a Canvas, so this object of the world is pressed by hand: a
    // point 0.95 units above its origin is projected through the camera, then pressed and released
    // there one frame apart.
    const glm::vec3 board = signboard->Transform().Position() + glm::vec3(0, 0.95f, 0);
    const glm::vec2 point = Game::CameraSystem::Instance()->Camera().WorldToScreenPoint(board);
    host->Press(point);
    runtime->RunFrames(1);
    host->Release(point);
    runtime->RunFrames(3);
    EXPECT_EQ(Game::UI::UIGlobalToast::Instance()->Message(), "Coming soon!");
    EXPECT_EQ(Controller()->CurrentState(), State::Home);
}

TEST_F(Hub, TheWayBackHomeMovesTheCameraToTheGardenAfterAPause) {
    // Beginning in TransitToHome reaches the way back without playing a level first.
    Start("", State::TransitToHome);
    ASSERT_TRUE(RunUntilState(State::TransitToHome));
    const double start = Engine::Time::Now();
    ASSERT_TRUE(RunUntilState(State::Home));
    // The half second of pause and the camera's move must follow one another, with 0.05 s of
    // tolerance; a move that ran during the pause would arrive too early.
    EXPECT_GE(Engine::Time::Now() - start, 0.5 + Game::GameController::HomeCameraDuration - 0.05);
    EXPECT_TRUE(Game::CameraSystem::Instance()->IsInHome());
    EXPECT_EQ(Scenery(), Game::Environment::Mode::Home);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The upgrade button carries a badge while the coins buy something in the houses: a prop, a room, land or a house.
TEST_F(Hub, TheUpgradeButtonShowsABadgeExactlyWhileTheCoinsBuySomething) {
    // Each round runs a game of its own on the same data folder, so level and coins are set again
    // before its first flow, and Stop ends it before the next Start replaces the host and runtime.
    for (const auto& [coins, bBadge] : {std::pair{0, false}, std::pair{1'000'000, true}}) {
        SCOPED_TRACE(coins);
        Start("", State::LoadHome, [coins] {
            Player().Level = 3;
            Game::SaveData::CoinDataSaver::Instance().Data().Coin = coins;
        });
        ASSERT_TRUE(RunUntilState(State::Home));
        runtime->RunFrames(2);
        EXPECT_EQ(Game::UI::UIHome::Instance()->IsUpgradeBadgeShown(), bBadge);
        EXPECT_TRUE(errors.empty()) << errors.front();
        Stop();
    }
}

TEST_F(Hub, TheListsPlanPressOpensTheFloorPlanAndPlayLeavesHome) {
    Start();
    ASSERT_TRUE(RunUntilState(State::Home));
    runtime->RunFrames(20);
    TapWhenShown(Home, "Upgrade");
    TapWhenShown("UITodoList", "FloorPlan1");
    EXPECT_TRUE(RunUntilState(State::FloorPlan));
    // The first run ended on the floor plan, so a second one on the same data folder gives the
    // play button a fresh visit to the home.
    Stop();
    Start();
    ASSERT_TRUE(RunUntilState(State::Home));
    runtime->RunFrames(20);
    TapWhenShown(Home, Play);
    // Where the press leads is left open; PreviousState then shows that the state caught was
    // entered directly from the home.
    EXPECT_TRUE(RunUntil([] { return Controller()->CurrentState() != State::Home; }));
    EXPECT_EQ(Controller()->PreviousState(), State::Home);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
} // namespace Testing
