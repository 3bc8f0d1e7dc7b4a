// The three boosters, their shops and their tutorials in the real game on the headless host, by pointer.
#include "GameRunFixture.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "flow/TutorialGesture.h"
#include "services/ads/AdManager.h"
#include "ui/level/UIHeader.h"
#include "ui/level/UIHeaderV2.h"
#include "ui/shop/UIShop.h"

#include <fmt/format.h>

namespace Testing {
namespace {

using Game::Master::BlockCellMaster;
using Game::Master::BlockMaster;
using Game::Master::GimmickMaster;

// Five rooms on a 3 x 2 plot: a pinned hall of two squares at the left, standing turned, and four single rooms, one
// of them locked until three rooms are placed.
Game::Master::LevelMaster LockAndPin() {
    Game::Master::LevelMaster level;
    BlockMaster hall;
    hall.Cells = std::vector<BlockCellMaster>{{.I = 0, .J = 0, .Up = 0, .Right = 1, .Down = 1, .Left = 1},
                                              {.I = 0, .J = 1, .Up = 1, .Right = 1, .Down = 0, .Left = 1}};
    hall.Gimmicks->push_back(
        {.Type = static_cast<int>(Game::GimmickType::RotationAxis), .Param = 1, .Position = {0, 0, 0}});
    level.Blocks->push_back(hall);
    for (const auto [i, j] : {std::pair{1, 0}, {1, 1}, {2, 0}, {2, 1}}) {
        BlockMaster room;
        room.Cells = std::vector<BlockCellMaster>{{.I = i, .J = j, .Up = 1, .Right = 1, .Down = 1, .Left = 1}};
        level.Blocks->push_back(room);
    }
    (*level.Blocks)[2].Gimmicks->push_back(
        {.Type = static_cast<int>(Game::GimmickType::Lock), .Param = 3, .Position = {1, 0, 1}});
    return level;
}

// Two pinned halls on a 3 x 2 plot, both standing turned, and two single rooms locked for good: only the halls
// can be hinted. Turned right, the left hall takes the square the right one stands on.
Game::Master::LevelMaster TwoPins() {
    Game::Master::LevelMaster level;
    const auto pinned = [](Game::Coordinate a, Game::Coordinate b, bool upright, int turns) {
        BlockMaster hall;
        hall.Cells =
            upright ? std::vector<BlockCellMaster>{{.I = a.I(), .J = a.J(), .Up = 0, .Right = 1, .Down = 1, .Left = 1},
                                                   {.I = b.I(), .J = b.J(), .Up = 1, .Right = 1, .Down = 0, .Left = 1}}
                    : std::vector<BlockCellMaster>{{.I = a.I(), .J = a.J(), .Up = 1, .Right = 0, .Down = 1, .Left = 1},
                                                   {.I = b.I(), .J = b.J(), .Up = 1, .Right = 1, .Down = 1, .Left = 0}};
        hall.Gimmicks->push_back({.Type = static_cast<int>(Game::GimmickType::RotationAxis),
                                  .Param = turns,
                                  .Position = {static_cast<float>(a.I()), 0, static_cast<float>(a.J())}});
        return hall;
    };
    level.Blocks->push_back(pinned({0, 0}, {0, 1}, true, 1));
    level.Blocks->push_back(pinned({1, 1}, {2, 1}, false, 2));
    for (const int i : {1, 2}) {
        BlockMaster room;
        room.Cells = std::vector<BlockCellMaster>{{.I = i, .J = 0, .Up = 1, .Right = 1, .Down = 1, .Left = 1}};
        room.Gimmicks->push_back({.Type = static_cast<int>(Game::GimmickType::Lock), .Param = 9});
        level.Blocks->push_back(room);
    }
    return level;
}

class Boosters : public GameRun {
protected:
    // Rows of one level each, every stage the same, with ten minutes a stage.
    void WriteLevels(const std::string& stage, int rows, int stages = 1) {
        std::string list;
        for (int k = 0; k < rows; ++k) {
            std::string names, times;
            for (int s = 0; s < stages; ++s) {
                names += fmt::format("{}\"{}\"", s ? "," : "", stage);
                times += fmt::format("{}600", s ? "," : "");
            }
            list += fmt::format(R"({}{{"Stage":"","Stages":[{}],"Times":[{}],"IsHard":false}})", k ? "," : "", names,
                                times);
        }
        WriteList(R"({"Levels":[)" + list + "]}");
    }
    static Game::Stage& Board() { return *Controller()->Stage(); }
    static State Now() { return Controller()->CurrentState(); }
    // Presses a header button in the game and waits until its flow is over; a frame more lets the loop notice a
    // cleared stage.
    void Press(const std::string& button, State flow) {
        ASSERT_TRUE(RunUntilState(State::Game));
        Tap(*Find("UIHeaderV2", button));
        ASSERT_TRUE(Now() == flow || Controller()->PreviousState() == flow) << button << " leads elsewhere";
        ASSERT_TRUE(RunUntil([flow] { return Now() != flow; }));
        runtime->RunFrames(2);
    }
    // Drags a room from where it rests onto the place of another of the same shape.
    void DragOnto(const Game::Block& room, const Game::Block& place) {
        const float z = Engine::SceneManager::FindObjectOfType<Game::InputController>()->ZOffset();
        const Engine::Camera& camera = Game::CameraSystem::Instance()->Camera();
        const glm::vec2 from = camera.WorldToScreenPoint(Game::TutorialGesture::DragPath(Board(), room, z).from);
        const glm::vec2 to = camera.WorldToScreenPoint(Game::TutorialGesture::DragPath(Board(), place, z).to);
        // The pointer hits what was laid out last, as in Tap.
        Engine::Canvas::BuildAll();
        host->Press(from);
        runtime->RunFrames(1);
        for (int step = 1; step <= 12; ++step) {
            host->Move(from + (to - from) * (static_cast<float>(step) / 12));
            runtime->RunFrames(1);
        }
        host->Release(to);
        runtime->RunFrames(30);
    }
    static int Gems() { return Game::SaveData::GemDataSaver::Instance().Data().Gem; }
    static Game::Block& Room(std::size_t index) { return *Board().BlockCollection().Blocks()[index]; }
};

// From a wrong arrangement (a room on the locked room's place), hints alone place the pinned hall, lift the lock,
// send the misplaced room back and clear the stage; each spends one held hint, and the count survives a restart.
TEST_F(Boosters, HintsAloneClearAStageWithALockAndAPinnedRoomFromAWrongArrangement) {
    WriteStage("LockAndPin", LockAndPin());
    WriteLevels("LockAndPin", 5);
    WriteRemoteConfig(R"({"timelimit":"1"})");
    Start("", State::LoadLevel, [] {
        Player().Level = 4;
        Player().HintNum = 10;
    });
    ASSERT_TRUE(RunUntilState(State::Game));
    Game::Block& hall = Room(0);
    Game::Block& locked = Room(2);
    ASSERT_FALSE(hall.IsRotationCorrect());
    DragOnto(Room(3), locked);
    ASSERT_TRUE(Room(3).IsFixed()) << "the wrong room stands in the locked room's place";
    ASSERT_TRUE(locked.IsLock());

    int hints = 0;
    while (Now() == State::Game && hints < 8) {
        Press("HintButton", State::Hint);
        ++hints;
    }
    ASSERT_TRUE(RunUntilState(State::Result));
    EXPECT_TRUE(hall.IsRotationCorrect());
    TapWhenShown("UIResult", "Next");
    ASSERT_TRUE(RunUntilState(State::Home));
    // Every hint places one room: A, the locked room, the misplaced room (sent back by the locked room's hint) and
    // the last room, and the hall by a hint of its own unless A's hint turned it right as it made way.
    EXPECT_GE(hints, 4);
    EXPECT_LE(hints, 5);
    EXPECT_TRUE(errors.empty()) << errors.front();
    Stop();
    Start();
    ASSERT_TRUE(RunUntilState(State::Home));
    EXPECT_EQ(Player().HintNum, 10 - hints);
    EXPECT_EQ(Player().Level, 5);
}

// A pinned hall turned right would overlap the other pinned hall, which has no tray slot: it is turned aside and
// never leaves the grid. Whichever hall the hint takes first, two hints set both right.
TEST_F(Boosters, APinnedRoomInTheWayIsTurnedAsideAndNeverLeavesTheGrid) {
    WriteStage("TwoPins", TwoPins());
    WriteLevels("TwoPins", 5);
    WriteRemoteConfig(R"({"timelimit":"1"})");
    bool leftFirst = false;
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        Start("", State::LoadLevel, [seed] {
            Player().Level = 4;
            Player().HintNum = 2;
            Engine::Random::Seed(seed);
        });
        ASSERT_TRUE(RunUntilState(State::Game));
        Game::Block& left = Room(0);
        Game::Block& right = Room(1);
        ASSERT_FALSE(left.IsRotationCorrect());
        ASSERT_FALSE(right.IsRotationCorrect());
        bool leftGrid = false;
        const auto watch = [&] {
            for (const Game::Block* hall : {&left, &right})
                leftGrid = leftGrid || (!hall->IsFixed() && !hall->PlayingTurn()) ||
                           hall->Transform().LocalScale() != glm::vec3(1);
        };
        Tap(*Find("UIHeaderV2", "HintButton"));
        ASSERT_EQ(Now(), State::Hint);
        ASSERT_TRUE(RunUntil([&] { return watch(), Now() == State::Game; }));
        leftFirst = leftFirst || left.IsRotationCorrect();
        // The next hint at once: a hall turned aside may still be turning.
        Tap(*Find("UIHeaderV2", "HintButton"));
        ASSERT_TRUE(
            RunUntil([&] { return watch(), Now() == State::Game && !left.PlayingTurn() && !right.PlayingTurn(); }));
        EXPECT_FALSE(leftGrid);
        EXPECT_TRUE(left.IsRotationCorrect() && left.IsFixed());
        EXPECT_TRUE(right.IsRotationCorrect() && right.IsFixed());
        EXPECT_TRUE(errors.empty()) << errors.front();
        Stop();
    }
    EXPECT_TRUE(leftFirst) << "no seed took the hall whose turn is in the way first";
}

// A hint pressed while a pinned room is still turning by the player's tap waits for the turn to end: the turn
// sets the hall right, so the hint finds nothing left to place and stays spent.
TEST_F(Boosters, AHintDuringATurnWaitsForItsEnd) {
    Game::Master::LevelMaster level = LockAndPin();
    for (std::size_t k = 1; k < level.Blocks->size(); ++k)
        (*level.Blocks)[k].Gimmicks = std::vector<GimmickMaster>{
            {.Type = static_cast<int>(Game::GimmickType::Lock), .Param = 9, .Position = {1, 0, 1}}};
    WriteStage("OnePin", level);
    WriteLevels("OnePin", 5);
    WriteRemoteConfig(R"({"timelimit":"1"})");
    Start("", State::LoadLevel, [] {
        Player().Level = 4;
        Player().HintNum = 2;
    });
    ASSERT_TRUE(RunUntilState(State::Game));
    Game::Block& hall = Room(0);
    const glm::vec2 at = Game::CameraSystem::Instance()->Camera().WorldToScreenPoint(hall.BlockCells()[0]->Position());
    Engine::Canvas::BuildAll();
    host->Press(at);
    runtime->RunFrames(1);
    host->Release(at);
    runtime->RunFrames(2);
    ASSERT_TRUE(Board().PlayingRotation());
    Game::UI::UIHeaderV2::Instance()->OnHintButtonClick().Invoke();
    ASSERT_TRUE(RunUntilState(State::Hint));
    ASSERT_TRUE(RunUntil([] { return Now() == State::Game && !Board().PlayingRotation(); }));
    runtime->RunFrames(60);
    EXPECT_TRUE(hall.IsRotationCorrect());
    EXPECT_TRUE(hall.IsFixed());
    EXPECT_EQ(Player().HintNum, 1);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A booster pressed with a second finger while the first drags a room: the drag ends first, and no room floats.
TEST_F(Boosters, ABoosterPressedDuringADragCancelsTheDragFirst) {
    WriteStage("LockAndPin", LockAndPin());
    WriteLevels("LockAndPin", 5);
    WriteRemoteConfig(R"({"timelimit":"1"})");
    for (const State booster : {State::Hint, State::TimeBooster}) {
        SCOPED_TRACE(Game::GameController::StateName(booster));
        Start("", State::LoadLevel, [] { Player().Level = 4; });
        ASSERT_TRUE(RunUntilState(State::Game));
        Game::Block& room = Room(4);
        const float z = Engine::SceneManager::FindObjectOfType<Game::InputController>()->ZOffset();
        const Engine::Camera& camera = Game::CameraSystem::Instance()->Camera();
        const glm::vec2 from = camera.WorldToScreenPoint(Game::TutorialGesture::DragPath(Board(), room, z).from);
        Engine::Canvas::BuildAll();
        host->Press(from);
        runtime->RunFrames(1);
        host->Move(from + glm::vec2(0, 40));
        runtime->RunFrames(2);
        ASSERT_EQ(Board().CurrentMovingBlock(), &room);
        auto& header = *Game::UI::UIHeaderV2::Instance();
        (booster == State::Hint ? header.OnHintButtonClick() : header.OnTimeBoosterButtonClick()).Invoke();
        ASSERT_TRUE(RunUntilState(booster));
        ASSERT_TRUE(RunUntilState(State::Game));
        EXPECT_EQ(Board().CurrentMovingBlock(), nullptr);
        EXPECT_TRUE(room.IsFixed() || glm::distance(room.Position(), room.BlockAreaPosition()) < 1e-3f)
            << "the room is left floating";
        host->Release(from);
        runtime->RunFrames(10);
        EXPECT_TRUE(errors.empty()) << errors.front();
        Stop();
    }
}

// The booster shops of a timed level: with none held the button opens the shop; buying spends 900 gems for three
// and leaves the stage as it was; with too few gems Buy opens the gem shop and spends nothing.
TEST_F(Boosters, TheShopsSellThreeForNineHundredGemsAndOpenTheGemShopWhenShort) {
    WriteStage("LockAndPin", LockAndPin());
    WriteLevels("LockAndPin", 5);
    WriteRemoteConfig(R"({"timelimit":"1"})");
    Start("", State::LoadLevel, [] {
        Player().Level = 4;
        Player().HintNum = 0;
        Player().TimeBoosterNum = 0;
    });
    ASSERT_TRUE(RunUntilState(State::Game));
    ASSERT_EQ(Gems(), 1000);
    Press("HintButton", State::Hint);
    ASSERT_EQ(Now(), State::HintBoosterShop);
    TapWhenShown("UIBoosterShop", "Buy");
    ASSERT_TRUE(RunUntilState(State::Game));
    EXPECT_EQ(Gems(), 100);
    EXPECT_EQ(Player().HintNum, 3);
    EXPECT_FALSE(Room(1).IsFixed()) << "what is bought is not used";

    // The time booster becomes usable with the first move.
    DragOnto(Room(1), Room(1));
    Press("TimeBoosterButton", State::TimeBooster);
    ASSERT_EQ(Now(), State::TimeBoosterShop);
    TapWhenShown("UIBoosterShop", "Buy");
    TapWhenShown("UIShop", "Close");
    ASSERT_TRUE(RunUntil([] { return Game::UI::UIShop::Instance()->Result() != Game::UI::UIShop::ResultType::None; }));
    TapWhenShown("UIBoosterShop", "Close");
    ASSERT_TRUE(RunUntilState(State::Game));
    EXPECT_EQ(Gems(), 100);
    EXPECT_EQ(Player().TimeBoosterNum, 0);
    EXPECT_TRUE(errors.empty()) << errors.front();
    Stop();
    Start();
    ASSERT_TRUE(RunUntilState(State::Home));
    EXPECT_EQ(Gems(), 100);
    EXPECT_EQ(Player().HintNum, 3);
}

// No flow leads to the paint aid's shop (with none held the aid costs an advertisement), but the main loop still
// runs it when it is begun there: it sells three paints for 900 gems and goes back to the level.
TEST_F(Boosters, ThePaintShopBegunByTheLoopSellsThreePaints) {
    Start("", State::PaintBoosterShop, [] { Player().PaintNum = 0; });
    TapWhenShown("UIBoosterShop", "Buy");
    ASSERT_TRUE(RunUntil([] { return Now() == State::Game; }));
    EXPECT_EQ(Gems(), 100);
    EXPECT_EQ(Player().PaintNum, 3);
    Stop();
}

// Two held time boosters add 40 s to the stage; the paint aid spends one paint and greys its button for the stage;
// a hint then costs an advertisement.
TEST_F(Boosters, TimeBoostersAddTwentySecondsEachAndThePaintAidServesOnceAStage) {
    WriteStage("LockAndPin", LockAndPin());
    WriteLevels("LockAndPin", 5);
    WriteRemoteConfig(R"({"timelimit":"1"})");
    Start("", State::LoadLevel, [] {
        Player().Level = 4;
        Player().TimeBoosterNum = 2;
    });
    ASSERT_TRUE(RunUntilState(State::Game));
    DragOnto(Room(1), Room(1));
    const float before = *Controller()->TimeLimit();
    Press("TimeBoosterButton", State::TimeBooster);
    Press("TimeBoosterButton", State::TimeBooster);
    EXPECT_EQ(*Controller()->TimeLimit(), before + 40);
    EXPECT_EQ(Player().TimeBoosterNum, 0);
    Stop();

    WriteRemoteConfig(R"({"lvptn":"18"})");
    Start("", State::LoadLevel, [] {
        Player().Level = 4;
        Player().PaintNum = 1;
        Player().HintNum = 0;
    });
    ASSERT_TRUE(RunUntilState(State::Game));
    Press("PaintButton", State::Paint);
    EXPECT_EQ(Player().PaintNum, 0);
    EXPECT_FALSE(Game::UI::UIHeaderV2::Instance()->PaintButton().AppButton().Interactable());
    // Under the paint lists a hint with none held costs an advertisement, watched to its end; the stand-in
    // network fills it once it has started.
    ASSERT_TRUE(RunUntil([] { return Game::AdManager::Instance().IsRewardReady(); }));
    Tap(*Find("UIHeaderV2", "HintButton"));
    ASSERT_TRUE(RunUntil([] { return Find("UIAdPlaceholder", "Close") != nullptr; }));
    runtime->RunFrames(4 * 60); // the advertisement's count-down, after which it has paid
    if (Engine::GameObject* close = Find("UIAdPlaceholder", "Close"))
        Tap(*close);
    ASSERT_TRUE(RunUntil([] { return Now() == State::Game && Controller()->PreviousState() == State::Hint; }));
    // The hint set the pinned hall right, or placed a loose room (turning the hall right if it stood in the way).
    const auto& rooms = Board().BlockCollection().Blocks();
    const auto fixed = std::count_if(rooms.begin(), rooms.end(), [](const Game::Block* b) { return b->IsFixed(); });
    EXPECT_TRUE(Room(0).IsRotationCorrect() || fixed == 2);
    EXPECT_EQ(Player().HintNum, 0);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Each booster tutorial runs at its position, and its free use leaves the held count as it was.
TEST_F(Boosters, TheThreeBoosterTutorialsRunAtTheirPositions) {
    struct Case {
        const char* remoteConfig;
        int level;
        State tutorial;
    };
    const Case cases[] = {
        {"{}", 2, State::HintTutorial},
        {R"({"timelimit":"1"})", 3, State::TimeBoosterTutorial},
        {R"({"lvptn":"18"})", 3, State::PaintTutorial},
    };
    WriteLevels("RoomsOfThree", 5, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(Game::GameController::StateName(c.tutorial));
        WriteRemoteConfig(c.remoteConfig);
        const int level = c.level;
        Start("", State::LoadLevel, [level] { Player().Level = level; });
        for (int stage = 0; stage < 2; ++stage) {
            ASSERT_TRUE(RunUntilState(State::Game));
            PlayStage();
        }
        ASSERT_TRUE(RunUntilState(c.tutorial));
        EXPECT_EQ(Controller()->CurrentStageIndex(), 2);
        const auto lifted = LiftedButton(c.tutorial);
        TapWhenShown(lifted->first, lifted->second);
        ASSERT_TRUE(RunUntilState(State::Game));
        const auto& blocks = Board().BlockCollection().Blocks();
        const auto fixed =
            std::count_if(blocks.begin(), blocks.end(), [](const Game::Block* b) { return b->IsFixed(); });
        EXPECT_EQ(fixed, c.tutorial == State::HintTutorial ? 1 : 0);
        if (c.tutorial == State::TimeBoosterTutorial)
            EXPECT_EQ(*Controller()->TimeLimit(), 620);
        EXPECT_EQ(Player().HintNum, 1);
        EXPECT_EQ(Player().TimeBoosterNum, 1);
        EXPECT_EQ(Player().PaintNum, 1);
        PlayStage();
        EXPECT_TRUE(RunUntilState(State::Result));
        EXPECT_TRUE(errors.empty()) << errors.front();
        Stop();
    }
}

// The shipped second level, with named rooms and the hint tutorial on its third stage.
class ShippedBoosters : public Boosters {
protected:
    void SetUp() override {
        shippedLevels = true;
        Boosters::SetUp();
    }
    // Whether some part of a named room is drawn in its name's colour.
    static bool InNameColour(const Game::Block& room) {
        const glm::vec4 colour = Game::Block::GetBlockColor(room.BlockNameObject()->OriginalName());
        for (const auto* mesh : room.GameObject().GetComponentsInChildren<Engine::MeshRenderer>())
            if (glm::distance(mesh->Color(), colour) < 1e-3f)
                return true;
        return false;
    }
};

// The look switches, set in remote-config.json: rooms in their names' colours, the tutorial's message frame, and
// the hint button's pulse after 30 s without a hint.
TEST_F(ShippedBoosters, TheRoomColourTutorialFrameAndHintPulseSwitchesTakeEffect) {
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on);
        WriteRemoteConfig(on ? R"({"blockcolor":"1","tutcolor":"2","hintanim":"1"})" : "{}");
        Start("", State::LoadLevel, [] { Player().Level = 2; });
        ASSERT_TRUE(RunUntilState(State::Game));
        const auto& rooms = Board().BlockCollection().Blocks();
        const auto coloured =
            std::count_if(rooms.begin(), rooms.end(), [](const Game::Block* b) { return InNameColour(*b); });
        // Some names' colours are the plain floor's.
        if (on)
            EXPECT_EQ(coloured, static_cast<std::ptrdiff_t>(rooms.size()));
        else
            EXPECT_LT(coloured, static_cast<std::ptrdiff_t>(rooms.size()));
        runtime->RunFrames(31 * 60);
        auto& header = *Game::UI::UIHeader::Instance();
        EXPECT_EQ(header.HintButton().IsPlaying(), on);
        PlayStage();
        ASSERT_TRUE(RunUntilState(State::Game));
        PlayStage();
        ASSERT_TRUE(RunUntilState(State::HintTutorial));
        runtime->RunFrames(90);
        const Engine::GameObject* tutorial = Find("UIHintTutorial", "Message");
        ASSERT_NE(tutorial, nullptr);
        const Engine::Transform* green = tutorial->Transform().Find("Box/Go");
        ASSERT_NE(green, nullptr);
        EXPECT_EQ(green->GameObject().ActiveSelf(), on) << "tutcolor 2 picks the green frame";
        EXPECT_TRUE(errors.empty()) << errors.front();
        Stop();
    }
}

} // namespace
} // namespace Testing
