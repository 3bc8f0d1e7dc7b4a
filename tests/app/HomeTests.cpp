// The home hub of the real game on the headless host: the garden behind the home screen, the way into a level
// by its play button, and presses that lead nowhere yet.
#include "GameRunFixture.h"
#include "board/Environment.h"
#include "board/Signboard.h"
#include "ui/level/UIHeader.h"
#include "ui/level/UIHeaderV2.h"
#include "ui/widgets/UIGlobalToast.h"
#include "ui/widgets/UILoading.h"

namespace Testing {
namespace {

constexpr std::string_view Home = "UIHome";
constexpr std::string_view Play = "Safe area/Bar/Play";

Game::Environment::Mode Scenery() { return Engine::SceneManager::FindObjectOfType<Game::Environment>()->CurrentMode(); }

TEST_F(GameRun, TheGameStartsAtHomeInTheGardenBehindTheLoadingScreenForASecond) {
    Start();
    ASSERT_TRUE(RunUntilState(State::LoadHome));
    const double start = Engine::Time::Now();
    EXPECT_TRUE(Game::UI::UILoading::Instance()->IsShow());
    ASSERT_TRUE(RunUntilState(State::Home));
    EXPECT_GE(Engine::Time::Now() - start, 1.0);
    runtime->RunFrames(20);
    EXPECT_FALSE(Game::UI::UILoading::Instance()->IsShow());
    EXPECT_EQ(Scenery(), Game::Environment::Mode::Home);
    EXPECT_TRUE(Shown(Home, Play));
    EXPECT_TRUE(Shown("UICoin", ""));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GameRun, PlayOnTheHomeScreenLoadsTheNextLevelOnPaper) {
    Start("", State::LoadHome, [] { Player().Level = 2; });
    ASSERT_TRUE(RunUntilState(State::Home));
    runtime->RunFrames(20);
    Tap(Home, Play);
    ASSERT_TRUE(RunUntilState(State::Game));
    EXPECT_FALSE(Shown(Home, Play));
    EXPECT_EQ(Scenery(), Game::Environment::Mode::Game);
    EXPECT_EQ(Controller()->LevelInfo()->DisplayLevel, 2);
    EXPECT_TRUE(Game::UI::UIHeader::Instance()->IsShow()) << "the plain header of the built-in configuration";
    EXPECT_FALSE(Game::UI::UIHeaderV2::Instance()->IsShow());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GameRun, ATapOnASignboardSaysTheHouseIsComing) {
    Start();
    ASSERT_TRUE(RunUntilState(State::Home));
    runtime->RunFrames(40);
    Engine::GameObject* signboard = nullptr;
    for (auto* marker : Engine::SceneManager::FindObjectsOfType<Game::Signboard>())
        signboard = &marker->GameObject();
    ASSERT_NE(signboard, nullptr);
    const glm::vec3 board = signboard->Transform().Position() + glm::vec3(0, 0.95f, 0);
    Tap(Game::CameraSystem::Instance()->Camera().WorldToScreenPoint(board));
    runtime->RunFrames(2);
    EXPECT_EQ(Game::UI::UIGlobalToast::Instance()->Message(), "Coming soon!");
    EXPECT_EQ(Controller()->CurrentState(), State::Home);
}

TEST_F(GameRun, AFreshStartPlaysTheFirstLevelFromHomeWithItsTutorial) {
    Start();
    ASSERT_TRUE(RunUntilState(State::Home));
    runtime->RunFrames(20);
    Tap(Home, Play);
    ASSERT_TRUE(RunUntilState(State::Tutorial));
    PlayStage();
    ASSERT_TRUE(RunUntil([] { return Controller()->PreviousState() == State::Game; }));
    EXPECT_EQ(Controller()->CurrentState(), State::Result);
}

TEST_F(GameRun, TheWayBackHomeMovesTheCameraToTheGardenAfterAPause) {
    Start("", State::TransitToHome);
    ASSERT_TRUE(RunUntilState(State::TransitToHome));
    const double start = Engine::Time::Now();
    ASSERT_TRUE(RunUntilState(State::Home));
    EXPECT_GE(Engine::Time::Now() - start, 0.5 + Game::GameController::HomeCameraDuration - 0.05);
    EXPECT_TRUE(Game::CameraSystem::Instance()->IsInHome());
    EXPECT_EQ(Scenery(), Game::Environment::Mode::Home);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GameRun, APressWhoseFlowIsNotInThisBuildLeavesThePlayerAtHome) {
    Start();
    ASSERT_TRUE(RunUntilState(State::Home));
    runtime->RunFrames(20);
    Tap(Home, "Safe area/Bar/Upgrade");
    runtime->RunFrames(5);
    EXPECT_EQ(Controller()->CurrentState(), State::Home);
    Tap(Home, Play);
    EXPECT_TRUE(RunUntil([] { return Controller()->CurrentState() != State::Home; }));
    EXPECT_EQ(Controller()->PreviousState(), State::Home);
}

} // namespace
} // namespace Testing
