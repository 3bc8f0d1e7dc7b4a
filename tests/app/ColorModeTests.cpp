// Recolouring, moving, turning and storing a bought prop at home, by pointer on the real game, each checked in the
// save and again after the game is started anew on the same data folder.
#include "HomeRunFixture.h"
#include "ui/house/UIColorMode.h"
#include "ui/house/UIHold.h"
#include "ui/house/UIHomeTutorial.h"
#include "ui/house/UITodoList.h"

#include <cmath>

namespace Testing {
namespace {

constexpr int Sofa = 104; // in the first room of the first house
const std::string Chooser = "UIColorMode";

// A test starts the game with StartWithSofa, or with Start when it needs its own save, before it
// uses the other helpers, which all read or drive the running game.
class ColorMode : public HomeRun {
protected:
    // The game at home with the sofa bought in its first pattern.
    void StartWithSofa(const std::string& remoteConfig = "{}", const std::vector<int>& bought = {Sofa}) {
        // The configuration has to be written before StartAtHome launches the game, or this run
        // would start without it.
        WriteRemoteConfig(remoteConfig);
        std::vector<Bought> props;
        props.reserve(bought.size());
        for (int id : bought)
            props.push_back({id});
        StartAtHome(2, props);
    }
    void Restart() { RestartAtHome(); }

    // Hides the fixture's Prop to give the id a default. The call inside must stay qualified, or
    // the function would call itself without end.
    static Game::UpgradedProp& Prop(int upgradeId = Sofa) { return HomeRun::Prop(upgradeId); }
    // Where the prop stands on the screen, at the given share of its height.
    static glm::vec2 OnScreen(const Game::UpgradedProp& prop, float height = 0.5f) {
        // The point holds only for the prop's and the camera's present position, so it is worked
        // out again after either has moved. A height of 0 is the bottom and 1 the top: with y from
        // 0 to 2, a height of 0.25 gives 0.5.
        const Engine::Bounds bounds = prop.GetAllMeshBounds();
        glm::vec3 at = bounds.Center();
        at.y = bounds.min.y + (bounds.max.y - bounds.min.y) * height;
        const glm::vec3 point = Game::CameraSystem::Instance()->Camera().WorldToScreenPoint(at);
        return {point.x, point.y};
    }
    void HoldOn(glm::vec2 point, double seconds) {
        host->Press(point);
        const double until = Engine::Time::Now() + seconds;
        // The hold is measured in engine time, not in frames, so it lasts equally long at any
        // frame length. The finger stays down until the time is up, and one more frame after the
        // release lets the game take it in.
        RunUntil([until] { return Engine::Time::Now() >= until; });
        host->Release(point);
        runtime->RunFrames(1);
    }
    // A long press on the prop opens the chooser for it once the camera has come to its room.
    void OpenChooser(int upgradeId = Sofa) {
        HoldOn(OnScreen(Prop(upgradeId)), 1.0);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(RunUntilState(State::ColorMode));
        ASSERT_TRUE(RunUntil([] { return Game::UI::UIColorMode::Instance()->IsShow(); }));
        runtime->RunFrames(20);
    }
    // The first prop of the to-do list, bought by a press on its row.
    void BuyFirstRow() {
        const auto& rows = Game::UI::UITodoList::Instance()->UpgradeCells();
        // Guards the front() below, which needs at least one row.
        ASSERT_FALSE(rows.empty());
        Engine::GameObject* button = nullptr;
        for (auto* rect : rows.front()->GameObject().GetComponentsInChildren<Engine::RectTransform>())
            if (rect->GameObject().Name() == "Do")
                button = &rect->GameObject();
        ASSERT_NE(button, nullptr);
        Tap(*button);
    }
    // Only for a prop that already has upgrade data, as the result is dereferenced at once.
    // Calling it anew for each check reads the current entry, also after a restart.
    static const Game::SaveData::UpgradeData& Saved(int upgradeId = Sofa) {
        return *Game::MyHouseHelper::Instance().GetUpgradeData(upgradeId);
    }
};

TEST_F(ColorMode, ALongPressOpensTheChooserAndTheConfirmedPatternIsKeptAfterARestart) {
    StartWithSofa();
    OpenChooser();
    EXPECT_EQ(Game::UI::UIColorMode::Instance()->ResultPattern(), 1);

    Tap(*Find(Chooser, "Next"));
    runtime->RunFrames(2);
    EXPECT_EQ(Game::UI::UIColorMode::Instance()->ResultPattern(), 2);
    // The prop on show and the save are compared separately: after Next the prop shows pattern 2
    // while the save still holds 1, and only Confirm brings them together.
    EXPECT_EQ(Prop().ActivePattern(), 2);
    EXPECT_EQ(Saved().SelectedPattern, 1) << "a preview is not saved";

    Tap(*Find(Chooser, "Confirm"));
    ASSERT_TRUE(RunUntilState(State::Home));
    EXPECT_EQ(Saved().SelectedPattern, 2);
    // An id of -1 means that no prop is highlighted, so this passes when closing the chooser has
    // cleared the highlight.
    EXPECT_FALSE(Controller()->GetComponent<Game::InputController>()->HighlightPropId != -1);

    Restart();
    EXPECT_EQ(Prop().ActivePattern(), 2);
    // The message is evaluated only when the check fails, so front() is not reached with an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ColorMode, TheHomeViewGlidesBackToWhereItWasOnceTheChooserCloses) {
    StartWithSofa();
    // Looks the followed object up on each call, so every comparison with the stored start uses
    // its present position.
    const auto target = [] { return Game::CameraSystem::Instance()->VcHome().Follow()->Transform().Position(); };
    const glm::vec3 before = target();
    OpenChooser();
    EXPECT_GT(glm::distance(target(), before), 0.5f) << "the chooser brings its room into view";
    Tap(*Find(Chooser, "Confirm"));
    runtime->RunFrames(2);
    // Two frames after Confirm the target must still be on its way, more than 0.1 from the start.
    // By the time the state is Home it must be within 0.01, so the glide has to end before the
    // state changes.
    EXPECT_GT(glm::distance(target(), before), 0.1f) << "not in one jump";
    ASSERT_TRUE(RunUntilState(State::Home));
    EXPECT_LT(glm::distance(target(), before), 0.01f);
}

TEST_F(ColorMode, AHeldPropShowsTheFillingRingUnderTheFingerUntilTheLongPress) {
    StartWithSofa();
    const glm::vec2 sofa = OnScreen(Prop());
    const Game::UI::UIHold& ring = *Game::UI::UIHold::Instance();
    host->Press(sofa);
    const double pressed = Engine::Time::Now();
    // 0.45 seconds falls between the ring's appearance and the long press, so the ring must be
    // partly filled. A change to either delay that moves this moment out of the gap breaks the
    // checks below.
    RunUntil([pressed] { return Engine::Time::Now() >= pressed + 0.45; });
    ASSERT_TRUE(ring.IsShow()) << "the ring comes once the prop is held still";
    EXPECT_GT(ring.FillAmount(), 0);
    EXPECT_LT(ring.FillAmount(), 1);
    // The finger is still down here: the chooser opens from the hold itself, not from the release.
    RunUntil([] { return Game::UI::UIColorMode::Instance()->IsShow(); });
    EXPECT_FALSE(ring.IsShow()) << "the long press takes the ring away";
    host->Release(sofa);
    runtime->RunFrames(1);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ColorMode, PreviousWrapsToTheLastPatternAndATogglePicksItsOwn) {
    StartWithSofa();
    OpenChooser();
    const int patternMax = Prop().PatternMax();
    // With only two patterns, Previous would land on 2, the same one the toggle picks later, and
    // the second half would prove nothing.
    ASSERT_GE(patternMax, 3);
    Tap(*Find(Chooser, "Previous"));
    runtime->RunFrames(2);
    EXPECT_EQ(Game::UI::UIColorMode::Instance()->ResultPattern(), patternMax);
    EXPECT_EQ(Prop().ActivePattern(), patternMax);

    Tap(*Find(Chooser, "Pattern 2"));
    runtime->RunFrames(2);
    EXPECT_EQ(Game::UI::UIColorMode::Instance()->ResultPattern(), 2);
    // Picking a toggle only changes the preview; the chooser stays undecided.
    EXPECT_EQ(Game::UI::UIColorMode::Instance()->Result(), Game::UI::UIColorMode::ResultType::None);
    EXPECT_EQ(Prop().ActivePattern(), 2);
}

TEST_F(ColorMode, TheChosenPropIsDraggedInsideItsRoomAndTurnedByATapAndKeepsItsPlace) {
    StartWithSofa();
    OpenChooser();
    Game::UpgradedProp& sofa = Prop();
    ASSERT_TRUE(sofa.IsMovable());
    const glm::vec3 before = sofa.LocalPosition();
    const glm::quat turnedBefore = sofa.Rotation();

    // A quick tap turns it.
    const glm::vec2 at = OnScreen(sofa);
    // Press and release share one point and lie a single frame apart, which makes this a tap and
    // not a drag or a long press.
    host->Press(at);
    runtime->RunFrames(1);
    host->Release(at);
    runtime->RunFrames(2);
    // The dot product of two unit quaternions is the cosine of half the angle between them: 1 for
    // no turn, about 0.707 for 90 degrees, which differs from 1 by 0.29 and clearly passes the
    // limit.
    EXPECT_GT(std::abs(glm::dot(sofa.Rotation(), turnedBefore) - 1), 1e-4f) << "a tap turns the prop";
    const glm::vec3 turnedEuler = sofa.Transform().LocalEulerAngles();

    // A drag far to the left stops at the room's wall.
    const glm::vec2 from = OnScreen(sofa);
    host->Press(from);
    runtime->RunFrames(1);
    // One move per frame, 40 further left each time: step 3 is at -120 and step 10 at -400, where
    // the release follows, so letting go adds no movement.
    for (int step = 1; step <= 10; ++step) {
        host->Move(from + glm::vec2(-40.0f * static_cast<float>(step), 0));
        runtime->RunFrames(1);
    }
    host->Release(from + glm::vec2(-400, 0));
    runtime->RunFrames(2);
    const glm::vec3 moved = sofa.LocalPosition();
    EXPECT_LT(moved.x, before.x - 0.05f);
    // The room's bounds depend on how far the active pattern may reach into the wall, so they are
    // asked for with that pattern's allowance. Only the left side is compared, as the drag goes
    // left.
    const Engine::Bounds room = sofa.Room()->CalculateRoomBounds(sofa.GetActivePatternAllowWallPenetration());
    const Engine::Bounds box = sofa.GetAllMeshBounds();
    EXPECT_GE(box.min.x, room.min.x - 1e-3f) << "the prop stays inside its room";

    Tap(*Find(Chooser, "Confirm"));
    ASSERT_TRUE(RunUntilState(State::Home));
    Restart();
    // Looked up afresh, because the sofa reference belongs to the game that ran before the
    // restart.
    const Game::UpgradedProp& again = Prop();
    EXPECT_NEAR(again.LocalPosition().x, moved.x, 1e-3f);
    EXPECT_NEAR(again.LocalPosition().z, moved.z, 1e-3f);
    // Brings the angle into the range from 0 to 360 before comparing: -90 becomes 270, and 270
    // becomes 630 and then 270 again.
    EXPECT_NEAR(again.Transform().LocalEulerAngles().y, std::fmod(turnedEuler.y + 360.0f, 360.0f), 1e-2f);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ColorMode, ALockedPatternIsUnlockedByARewardedAdvertisementAndStaysUnlocked) {
    StartWithSofa();
    OpenChooser();
    const std::vector<int> rewards = Prop().GetRequestRewardPatterns();
    ASSERT_FALSE(rewards.empty()) << "the sofa has a pattern behind an advertisement";
    const int locked = rewards.front();
    Tap(*Find(Chooser, "Pattern " + std::to_string(locked)));
    runtime->RunFrames(2);
    EXPECT_EQ(Find(Chooser, "Confirm"), nullptr) << "a locked pattern cannot be confirmed";
    // The button can be on show before it takes a press, so the tap waits for it.
    ASSERT_TRUE(RunUntil([] { return Game::UI::UIColorMode::Instance()->RewardButton().IsInteractable(); }));
    Tap(*Find(Chooser, "Reward"));
    // No Confirm follows: watching to the end unlocks the pattern, selects it and closes the
    // chooser. The higher limit leaves time for the advertisement to run.
    ASSERT_TRUE(RunUntilState(State::Home, 3000)) << "the advertisement is watched to its end";
    EXPECT_EQ(Saved().SelectedPattern, locked);
    EXPECT_EQ(Saved().UnlockRewardPatterns, std::vector<int>{locked});

    Restart();
    EXPECT_EQ(Prop().ActivePattern(), locked);
    OpenChooser();
    Tap(*Find(Chooser, "Pattern " + std::to_string(locked)));
    runtime->RunFrames(2);
    EXPECT_NE(Find(Chooser, "Confirm"), nullptr) << "an unlocked pattern is confirmed like any other";
}

TEST_F(ColorMode, StorageIsOfferedOnlyUnderItsSwitchAndAStoredPropStaysAwayAfterARestart) {
    StartWithSofa();
    OpenChooser();
    EXPECT_EQ(Find(Chooser, "Storage"), nullptr);
    Tap(*Find(Chooser, "Confirm"));
    ASSERT_TRUE(RunUntilState(State::Home));
    Stop();

    Use();
    // Written while the game is stopped, so the next start sees the switch. The data folder is
    // kept, and with it the bought sofa.
    WriteRemoteConfig(R"({"storage":"1"})");
    Start();
    ASSERT_TRUE(RunUntilState(State::Home));
    runtime->RunFrames(30);
    OpenChooser();
    // Previews pattern 2 first. Without this step the saved pattern would be 1 in any case, and
    // the check after storing could not show that the preview was dropped.
    Tap(*Find(Chooser, "Next"));
    runtime->RunFrames(2);
    Tap(*Find(Chooser, "Storage"));
    ASSERT_TRUE(RunUntilState(State::Home));
    EXPECT_TRUE(Saved().InStorage);
    EXPECT_EQ(Saved().SelectedPattern, 1) << "storing drops the previewed pattern";
    const auto* input = Controller()->GetComponent<Game::InputController>();
    EXPECT_EQ(input->HighlightPropId, -1);
    // A pattern object that does not exist counts as away just like an inactive one; the first
    // half also keeps the second from using a null pointer.
    EXPECT_FALSE(Prop().PatternObject(1) && Prop().PatternObject(1)->ActiveInHierarchy());

    Restart();
    EXPECT_TRUE(Saved().InStorage);
    EXPECT_FALSE(Prop().PatternObject(1) && Prop().PatternObject(1)->ActiveInHierarchy());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ColorMode, TheChooserTutorialShowsForTheSofaBoughtInTheListAndForNoOtherProp) {
    // Starts without a bought sofa, as the test buys it from the list. Level and coins belong to
    // two savers, and each has to be saved on its own.
    Start("", State::LoadHome, [] {
        Player().Level = 3;
        Game::SaveData::PlayerDataSaver::Instance().Save();
        Game::SaveData::CoinDataSaver::Instance().Data().Coin = 100;
        Game::SaveData::CoinDataSaver::Instance().Save();
    });
    ASSERT_TRUE(RunUntilState(State::Home));
    const Game::UI::UIHomeTutorial& tutorial = *Game::UI::UIHomeTutorial::Instance();
    // The order matters: the sofa must be the first row, and 105 the first once the sofa is
    // bought. The IsUpgraded check fails if another prop was bought instead. Both rounds share one
    // run, so the second also shows that the tutorial does not come back.
    for (const int bought : {Sofa, 105}) {
        TapWhenShown("UIHome", "Upgrade");
        ASSERT_TRUE(RunUntilState(State::Upgrade));
        runtime->RunFrames(30);
        BuyFirstRow();
        ASSERT_TRUE(RunUntil([] { return Game::UI::UIColorMode::Instance()->IsShow(); }));
        ASSERT_TRUE(Game::MyHouseHelper::Instance().IsUpgraded(bought));
        EXPECT_EQ(tutorial.IsShowing(Game::UI::UIHomeTutorial::ColorModeState), bought == Sofa) << bought;
        runtime->RunFrames(20);
        Tap(*Find(Chooser, "Confirm"));
        // A chooser opened by a purchase returns to the list, not to the home view, so the list is
        // closed separately before the next round.
        ASSERT_TRUE(RunUntilState(State::Upgrade));
        EXPECT_TRUE(tutorial.IsShowing(Game::UI::UIHomeTutorial::IdleState)) << "the chooser's end hides it";
        TapWhenShown("UITodoList", "Close");
        ASSERT_TRUE(RunUntilState(State::Home));
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
} // namespace Testing
