// The first level's tutorial and the stage notices of the real game on the headless host.
#include "GameRunFixture.h"
#include "flow/TutorialGesture.h"
#include "ui/level/UIHardOverlay.h"
#include "ui/tutorial/UITutorial.h"
#include "ui/tutorial/UITutorialFinger.h"

#include <fmt/format.h>
#include <sstream>

namespace Testing {
namespace {

using Game::UI::UITutorial;
using Game::UI::UITutorialFinger;

class Tutorials : public GameRun {
protected:
    // Bound to the stage and camera of this moment, so there must be a stage already, and a new
    // stage needs a new hand.
    Playtest::StagePlayer Hand() {
        return Playtest::StagePlayer(*host, *Controller()->Stage(), Game::CameraSystem::Instance()->Camera());
    }
    // Plays by pointer until `count` rooms of the stage are fixed.
    bool PlayUntilFixed(Playtest::StagePlayer& hand, std::size_t count) {
        // The condition also does the playing: each time it is asked it counts first and ticks the
        // hand only if rooms are still wanting, so no further move is made once the count is
        // reached.
        return RunUntil([&] {
            const auto& blocks = Controller()->Stage()->BlockCollection().Blocks();
            if (static_cast<std::size_t>(std::count_if(blocks.begin(), blocks.end(),
                                                       [](const Game::Block* b) { return b->IsFixed(); })) >= count)
                return true;
            hand.Tick();
            return false;
        });
    }
    // Reads the whole file afresh at each call; a file that can't be opened gives an empty text.
    std::string Events() const {
        std::ifstream in(data / "events.jsonl");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(Tutorials, TheFingerShowsUntilTheFirstRoomIsPlacedAndTheTutorialEndsWithTheThird) {
    // Four rooms, one more than the tutorial covers, so that there is still a stage to play when
    // it ends.
    WriteStage("FirstRooms", RowOfRooms(4));
    WriteList(R"({"Levels":[{"Stage":"","Stages":["FirstRooms"],"Times":[60],"IsHard":false}]})");
    Start("", State::LoadLevel);
    ASSERT_TRUE(RunUntilState(State::Tutorial));
    const UITutorial& tutorial = *UITutorial::Instance();
    runtime->RunFrames(2);
    EXPECT_TRUE(tutorial.IsShow());
    EXPECT_TRUE(tutorial.IsMessageShown());
    EXPECT_TRUE(tutorial.IsFingerShown());

    Playtest::StagePlayer hand = Hand();
    ASSERT_TRUE(PlayUntilFixed(hand, 1));
    // One frame for the finger to react to the room just placed.
    runtime->RunFrames(1);
    EXPECT_FALSE(tutorial.IsFingerShown()) << "a room is placed";
    EXPECT_EQ(Controller()->CurrentState(), State::Tutorial);
    // The count is a total: three fixed rooms include the one placed above.
    ASSERT_TRUE(PlayUntilFixed(hand, 3));
    ASSERT_TRUE(RunUntilState(State::Game)) << "the fourth room is played without the tutorial";
    EXPECT_FALSE(tutorial.IsShow());
    EXPECT_NE(Events().find("tutorial_complete"), std::string::npos);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The shipped first level, whose rooms have doors.
class ShippedTutorial : public Tutorials {
protected:
    void SetUp() override {
        // Set before the base SetUp runs, so that it is already in force there.
        shippedLevels = true;
        Tutorials::SetUp();
    }
};

TEST_F(ShippedTutorial, AFingerThatFollowsTheGestureLandsTheFirstRoomInItsPlace) {
    Start("", State::LoadLevel);
    ASSERT_TRUE(RunUntilState(State::Tutorial));
    runtime->RunFrames(2);
    Game::Stage& stage = *Controller()->Stage();
    Game::Block& first = *stage.BlockCollection().Blocks().front();
    const auto* input = Engine::SceneManager::FindObjectOfType<Game::InputController>();
    // The path takes in the input controller's own offset, so that it is right for the finger and
    // not only for the block.
    const Game::TutorialGesture::Path path = Game::TutorialGesture::DragPath(stage, first, input->ZOffset());
    const Engine::Camera& camera = Game::CameraSystem::Instance()->Camera();
    // Both ends are turned into screen points once, and the drag then runs straight between them.
    const glm::vec2 from = camera.WorldToScreenPoint(path.from), to = camera.WorldToScreenPoint(path.to);
    host->Press(from);
    runtime->RunFrames(1);
    // Twenty even moves, one a frame: step 5 is a quarter of the way and step 20 is the end point
    // itself.
    for (int step = 1; step <= 20; ++step) {
        host->Move(from + (to - from) * (static_cast<float>(step) / 20));
        runtime->RunFrames(1);
    }
    host->Release(to);
    // Time for the released room to settle before it is asked whether it is fixed.
    runtime->RunFrames(30);
    EXPECT_TRUE(first.IsFixed());
}

// Level 8 under the built-in pattern points at the first rotation axis of every stage.
class RotationFinger : public Tutorials {
protected:
    void SetUp() override {
        Tutorials::SetUp();
        // An ordinary row of two rooms, to whose first block a rotation axis is added, so it can
        // be solved without a turn.
        Game::Master::LevelMaster level = RowOfRooms(2);
        (*level.Blocks)[0].Gimmicks->push_back({.Type = static_cast<int>(Game::GimmickType::RotationAxis)});
        WriteStage("Axis", level);
        std::string rows;
        // Eight equal levels, so levels 7 and 8 play the same stages and only the level's number
        // can tell them apart. The comma goes before every row but the first.
        for (int k = 0; k < 8; ++k)
            rows += std::string(k ? "," : "") + R"({"Stage":"","Stages":["Axis","RoomsOfTwo"],"Times":[60,60]})";
        WriteList(R"({"Levels":[)" + rows + "]}");
    }
    static bool FingerShown() { return UITutorialFinger::Instance()->IsShow(); }
};

TEST_F(RotationFinger, ItHidesWhenTheStageIsClearedWithoutATurn) {
    Start("", State::LoadLevel, [] { Player().Level = 8; });
    ASSERT_TRUE(RunUntilState(State::Game));
    runtime->RunFrames(2);
    ASSERT_TRUE(FingerShown());
    PlayStage();
    ASSERT_TRUE(RunUntilState(State::LoadNextStage));
    // Shows that no turn was made, so it is the clearing of the stage that hides the finger.
    EXPECT_EQ(Controller()->Stage()->RotationCount(), 0);
    runtime->RunFrames(1);
    EXPECT_FALSE(FingerShown());
}

TEST_F(RotationFinger, ItHidesWhenItsStageIsDestroyed) {
    Start("", State::LoadLevel, [] { Player().Level = 8; });
    ASSERT_TRUE(RunUntilState(State::Game));
    runtime->RunFrames(2);
    ASSERT_TRUE(FingerShown());
    Controller()->Stage()->GameObject().Destroy(); // as Retry and Home do
    // The stage is neither cleared nor turned here; its end alone must hide the finger.
    runtime->RunFrames(2);
    EXPECT_FALSE(FingerShown());
}

TEST_F(RotationFinger, OtherLevelsShowNoFinger) {
    // The stage has the same axis as at level 8, so a finger here could not be put down to the
    // stage.
    Start("", State::LoadLevel, [] { Player().Level = 7; });
    ASSERT_TRUE(RunUntilState(State::Game));
    runtime->RunFrames(2);
    EXPECT_FALSE(FingerShown());
}

TEST_F(Tutorials, TheLastStageIsAnnouncedHardUnderPatternsSevenFifteenAndNineteen) {
    for (const auto& [pattern, announced] : {std::pair{"7", true}, {"15", true}, {"19", true}, {"12", false}}) {
        SCOPED_TRACE(pattern);
        // In a format string doubled braces stand for single ones, so pattern 7 gives
        // {"lvptn":"7"}.
        WriteRemoteConfig(fmt::format(R"({{"lvptn":"{}"}})", pattern));
        Start("", State::LoadLevel, [] { Player().Level = 2; });
        ASSERT_TRUE(RunUntilState(State::Game));
        EXPECT_FALSE(Game::UI::UIHardOverlay::Instance()->IsPlaying()) << "the first stage of a plain level";
        PlayStage();
        // Remembers whether the overlay played in any frame on the way, since it may be over by
        // the time the next stage is ready.
        bool played = false;
        ASSERT_TRUE(RunUntil([&] {
            played = played || Game::UI::UIHardOverlay::Instance()->IsPlaying();
            // The index counts from 0, so 1 is the second stage.
            return Controller()->CurrentState() == State::Game && Controller()->CurrentStageIndex() == 1;
        }));
        EXPECT_EQ(played, announced);
        // Each pattern gets a run of its own, started after its config has been written.
        Stop();
    }
}

} // namespace
} // namespace Testing
