// The panels in the running game: opened by F1 in development builds only, every member shown under its category,
// pressed by pointer over an open dialog, and the resets and scene loads they offer.
#include "DebugPanelFixture.h"
#include "debug/panel/DebugMembers.h"
#include "engine/devui/DevUi.h"
#include "platform/Preferences.h"
#include "services/sound/SoundEffectManager.h"
#include "ui/hub/UIReviewDialog.h"

namespace Testing {
namespace {

using Game::Dev::DebugPanels;

TEST_F(DebugPanelRun, F1OpensAndClosesBothPanelsOverTheGame) {
    StartAtHome();
    ASSERT_NE(DebugPanels::Find(), nullptr);
    EXPECT_FALSE(Panels().IsOpen());
    EXPECT_FALSE(Panels().Buttons().GameObject().ActiveSelf());

    PressF1();
    EXPECT_TRUE(Panels().IsOpen());
    EXPECT_TRUE(Panels().Buttons().GameObject().ActiveSelf());
    const glm::vec2 level = *Panels().OptionsPanel().ControlAt("Level");
    host->Move(level);
    Frames(2);
    EXPECT_TRUE(Engine::DevUi::CapturesPointer());

    PressF1();
    EXPECT_FALSE(Panels().IsOpen());
    Frames(2);
    EXPECT_FALSE(Engine::DevUi::CapturesPointer());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(DebugPanelRun, APlayersBuildHasNoPanels) {
    VerdiloxTeamQuil::BuildFlags::SetDevelopment(false);
    StartAtHome();
    PressF1();
    EXPECT_EQ(DebugPanels::Find(), nullptr);
}

// Each category, once chosen, shows all of its members inside the panel, with no scrolling.
TEST_F(DebugPanelRun, EveryMemberShowsUnderItsCategory) {
    StartAtHome();
    OpenPanels();
    const std::vector<Game::Dev::Member> members = Game::Dev::DebugMembers(Panels().Options());
    EXPECT_EQ(members.size(), 39u) << "12 properties and 27 actions";
    const glm::vec2 screen(Engine::Input::ScreenSize());
    for (const char* category : Game::Dev::Categories) {
        Press(category);
        for (const auto& member : members) {
            if (member.category != category)
                continue;
            const std::optional<glm::vec2> at = Panels().OptionsPanel().ControlAt(member.name);
            ASSERT_TRUE(at) << category << " / " << member.name;
            EXPECT_GT(at->y, 0) << member.name << " lies below the screen";
            EXPECT_LT(at->y, screen.y / 2) << member.name << " lies outside the panel";
        }
    }
}

// The panel answers over a dialog, and the press does not reach the dialog under it.
TEST_F(DebugPanelRun, UnlockPropertyPressedTwiceOverTheReviewDialogLeavesSeventyFiveIds) {
    StartAtHome();
    PressAction("Home", "ShowReview");
    Game::UI::UIReviewDialog* review = Game::UI::UIReviewDialog::Instance();
    ASSERT_TRUE(RunUntil([&] { return Find("UIReviewDialog", "RateNow") != nullptr; }, 60));
    Press("UnlockProperty");
    Press("UnlockProperty");
    std::vector<int> expected;
    for (int house = 0; house < 5; ++house)
        for (int k = 1; k <= 15; ++k)
            expected.push_back(house * 100 + k);
    EXPECT_EQ(House().UnlockPropertyIDs, expected);
    EXPECT_EQ(Stored<Game::SaveData::MyHouseDataSaver>().UnlockPropertyIDs, expected);
    EXPECT_EQ(review->Result(), Game::UI::UIReviewDialog::ResultType::None) << "the press went through the panel";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(DebugPanelRun, ResetWipesThePreferencesAndEverySaveAndTheGameStartsOverAfterARestart) {
    StartAtHome();
    Player().Level = 7;
    Options::Save();
    Platform::Preferences::SetString("VantrelUserId", "someone");
    ASSERT_FALSE(fs::is_empty(data / "savedata"));

    PressAction("General", "Reset");
    EXPECT_FALSE(Platform::Preferences::HasKey("VantrelUserId"));
    EXPECT_TRUE(fs::is_empty(data / "savedata"));
    EXPECT_EQ(Player().Level, 1) << "the records start again from their defaults";

    Press("Restart");
    ASSERT_TRUE(RunUntil([] { return Engine::SceneManager::Active().Name() == "Boot"; }, 10));
    ASSERT_TRUE(RunUntilState(State::Home));
    EXPECT_TRUE(Panels().IsOpen()) << "the panels outlive the scenes";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Reload builds the game scene again and Restart the whole boot; neither leaves a second of what lives for the run.
TEST_F(DebugPanelRun, ReloadAndRestartBuildTheGameAgain) {
    StartAtHome();
    for (const char* action : {"Reload", "Restart", "Reload"}) {
        PressAction("General", action);
        Frames(2);
        ASSERT_TRUE(RunUntilState(State::Home)) << action;
        EXPECT_EQ(Engine::SceneManager::Active().Name(), Game::GameScene::Name);
        EXPECT_EQ(Engine::SceneManager::FindObjectsOfType<DebugPanels>(true).size(), 1u) << action;
        EXPECT_EQ(Engine::SceneManager::FindObjectsOfType<Game::SoundEffectManager>(true).size(), 1u) << action;
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
} // namespace Testing
