// Storage and the colour-pattern chooser played by pointer on the real game: a stored prop taken out through the
// to-do list's storage dialog, and a second prop long-pressed while the chooser is open, each checked in the save
// and again after the game is started anew on the same data folder.
#include "HomeRunFixture.h"
#include "home/MyHouseHelper.h"
#include "ui/house/UIColorMode.h"
#include "ui/house/UIStorage.h"

namespace Testing {
namespace {

constexpr int Sofa = 104; // both in the first room of the first house
constexpr int Plant = 107;
const std::string Chooser = "UIColorMode";
const std::string StorageDialog = "UIStorage";

class Storage : public HomeRun {
protected:
    // The game at home at level 3 (the storage opens from there) with these props bought in their first pattern.
    void StartWith(std::vector<Bought> bought, const std::string& remoteConfig = R"({"storage":"1"})") {
        WriteRemoteConfig(remoteConfig);
        StartAtHome(3, std::move(bought));
    }
    void Restart() {
        RestartAtHome();
        runtime->RunFrames(10);
    }

    static bool Shown(const Game::UpgradedProp& prop) {
        const Engine::GameObject* look = prop.PatternObject(prop.ActivePattern());
        return look && look->ActiveInHierarchy();
    }
    static const Game::SaveData::UpgradeData& Saved(int upgradeId) {
        return *Game::MyHouseHelper::Instance().GetUpgradeData(upgradeId);
    }
    // Where the prop stands on the screen, at the given share of its height.
    static glm::vec2 OnScreen(const Game::UpgradedProp& prop, float height = 0.5f) {
        const Engine::Bounds bounds = prop.GetAllMeshBounds();
        glm::vec3 at = bounds.Center();
        at.y = bounds.min.y + (bounds.max.y - bounds.min.y) * height;
        const glm::vec3 point = Game::CameraSystem::Instance()->Camera().WorldToScreenPoint(at);
        return {point.x, point.y};
    }
    // Held past the long press, as a finger that waits for the ring to fill.
    void LongPress(glm::vec2 point) {
        host->Press(point);
        const double until = Engine::Time::Now() + 1.0;
        RunUntil([until] { return Engine::Time::Now() >= until; });
        host->Release(point);
        runtime->RunFrames(1);
    }
    // The chooser open and the camera come to rest on the room.
    void WaitForChooser() {
        ASSERT_TRUE(RunUntilState(State::ColorMode));
        ASSERT_TRUE(RunUntil([] { return Game::UI::UIColorMode::Instance()->IsShow(); }));
        runtime->RunFrames(20);
    }
    void OpenStorageFromTodoList() {
        TapWhenShown("UIHome", "Upgrade");
        ASSERT_TRUE(RunUntilState(State::Upgrade));
        TapWhenShown("UITodoList", "Storage");
        ASSERT_TRUE(RunUntilState(State::Storage));
        runtime->RunFrames(20);
    }
};

TEST_F(Storage, APropTakenOutOfStorageIsRecolouredShownAgainAndStaysOutAfterARestart) {
    StartWith({{Sofa, true}});
    ASSERT_FALSE(Shown(Prop(Sofa))) << "a stored prop is not in its room";
    OpenStorageFromTodoList();
    EXPECT_EQ(Find(StorageDialog, "Nothing"), nullptr) << "the stored sofa is listed";

    TapWhenShown(StorageDialog, "TakeOut");
    WaitForChooser();
    EXPECT_FALSE(Saved(Sofa).InStorage) << "the chooser takes the prop out";
    EXPECT_TRUE(Shown(Prop(Sofa)));
    Tap(*Find(Chooser, "Next"));
    runtime->RunFrames(2);
    Tap(*Find(Chooser, "Confirm"));

    // The choice made, the storage dialog comes back, empty now.
    ASSERT_TRUE(RunUntilState(State::Storage));
    ASSERT_TRUE(RunUntil([] { return Find(StorageDialog, "Nothing") != nullptr; }));
    EXPECT_EQ(Saved(Sofa).SelectedPattern, 2);
    TapWhenShown(StorageDialog, "Close");
    ASSERT_TRUE(RunUntilState(State::Upgrade));

    Restart();
    EXPECT_FALSE(Saved(Sofa).InStorage);
    EXPECT_TRUE(Shown(Prop(Sofa)));
    EXPECT_EQ(Prop(Sofa).ActivePattern(), 2);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Storage, ASecondPropLongPressedInTheChooserKeepsTheFirstOnesChoiceAndTakesTheChooser) {
    StartWith({{Sofa, false}, {Plant, false}});
    LongPress(OnScreen(Prop(Sofa)));
    WaitForChooser();
    Tap(*Find(Chooser, "Next"));
    runtime->RunFrames(2);
    ASSERT_EQ(Prop(Sofa).ActivePattern(), 2);

    // The first touch after the camera's focus brings the view back from where the focus left it; the finger
    // tries again on the plant where it shows now.
    LongPress(OnScreen(Prop(Plant)));
    runtime->RunFrames(5);
    LongPress(OnScreen(Prop(Plant)));
    ASSERT_TRUE(RunUntil([] { return Controller()->GetComponent<Game::InputController>()->HighlightPropId == Plant; }))
        << "the chooser moves to the plant";
    EXPECT_EQ(Controller()->CurrentState(), State::ColorMode) << "without leaving the chooser";
    EXPECT_EQ(Saved(Sofa).SelectedPattern, 2) << "the sofa keeps the pattern it was shown in";
    EXPECT_EQ(Prop(Sofa).ActivePattern(), 2);
    runtime->RunFrames(20);
    EXPECT_EQ(Game::UI::UIColorMode::Instance()->ResultPattern(), 1) << "the plant opens on its own pattern";

    TapWhenShown(Chooser, "Next");
    runtime->RunFrames(2);
    TapWhenShown(Chooser, "Confirm");
    ASSERT_TRUE(RunUntilState(State::Home));
    EXPECT_EQ(Saved(Plant).SelectedPattern, 2);

    Restart();
    EXPECT_EQ(Prop(Sofa).ActivePattern(), 2);
    EXPECT_EQ(Prop(Plant).ActivePattern(), 2);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
} // namespace Testing
