// The pointer input on a real stage: what a press, a drag and a release do to rooms, locks, boxes and pinned
// rooms, and that nothing reaches a stage that is gone.
#include "ControlFixture.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasScreen.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Layers.h"

namespace Testing {
namespace {

using namespace Levels;

// Three single-cell rooms side by side; the grid is their solution, so any room fits any free cell.
LevelMaster Row(std::vector<std::vector<GimmickMaster>> gimmicks = {{}, {}, {}}) {
    LevelMaster level;
    // Blocks is an optional and has to hold a list, even an empty one, before push_back reaches
    // through it.
    level.Blocks = std::vector<BlockMaster>{};
    // Room i has its solution at (i, 0) and takes the i-th gimmick list, so the length of the
    // argument sets how many rooms the row has.
    for (int i = 0; i < static_cast<int>(gimmicks.size()); ++i)
        level.Blocks->push_back(Room({Cell(i, 0)}, gimmicks[static_cast<std::size_t>(i)]));
    return level;
}

class PointerInput : public ControlFixture {
protected:
    static void ExpectAt(glm::vec3 actual, glm::vec3 expected) {
        EXPECT_LT(glm::distance(actual, expected), 1e-4f) << actual.x << ", " << actual.z;
    }
    static Game::Block& BlockOf(Game::Stage& stage, std::size_t k) { return *stage.BlockCollection().Blocks()[k]; }
    static glm::vec3 CellOf(const Game::Block& block) { return block.BlockCells()[0]->Position(); }
    // Moves the pointer so the held room's first cell comes over the grid coordinate.
    void DragOver(Game::Stage& stage, const Game::Block& block, Game::Coordinate target) {
        // Shifts the pointer by what separates the cell from its target, so any offset between the
        // pointer and the lifted room is kept. With the cell at x 1 and the target at x 3 the
        // pointer goes 2 to the right. The room must already be held, since its present place is
        // read.
        const glm::vec3 to = stage.Grid().ConvertToWorldPosition(target);
        const glm::vec3 from = CellOf(block);
        MoveTo(World(pointer) + glm::vec3(to.x - from.x, 0, to.z - from.z));
    }
};

TEST_F(PointerInput, TheRoomFollowsThePointerOnTheFrameItMovesAndADropThatFitsFixesIt) {
    Game::Stage& stage = Play(Row());
    Game::Block& room = BlockOf(stage, 0);
    int starts = 0;
    int ends = 0;
    input->OnBlockMoveStart.Subscribe(*input, [&] { ++starts; });
    input->OnBlockMoveEnd.Subscribe(*input, [&] { ++ends; });

    PressAt(CellOf(room));
    ASSERT_EQ(stage.CurrentMovingBlock(), &room);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(played, std::vector<std::string>{"move"}) << "a pick-up sounds";
    // Both starting points are read after the press, so a shift made by the pick-up itself is not
    // counted as following.
    const glm::vec3 lifted = room.Position();
    const glm::vec3 press = World(pointer);
    MoveTo(press + glm::vec3(0.7f, 0, 1.3f));
    EXPECT_NEAR(room.Position().x - lifted.x, 0.7f, 1e-3f) << "no lag: moved in the frame the pointer moved";
    EXPECT_NEAR(room.Position().z - lifted.z, 1.3f, 1e-3f);

    DragOver(stage, room, {2, 0});
    Release();
    EXPECT_EQ(played, (std::vector<std::string>{"move", "fit"})) << "a drop that fits sounds once";
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(room.IsFixed());
    EXPECT_EQ(room.BlockCells()[0]->Coordinate(), Game::Coordinate(2, 0));
    EXPECT_EQ(stage.CurrentMovingBlock(), nullptr);
}

TEST_F(PointerInput, AReleaseInTheFrameOfTheLastMoveDropsTheRoomWhereThePointerLifts) {
    Game::Stage& stage = Play(Row());
    Game::Block& room = BlockOf(stage, 0);
    PressAt(CellOf(room));
    // This first step makes the gesture a drag; a plain tap would send the room back to its slot
    // whatever came after.
    MoveTo(World(pointer) + glm::vec3(0.3f, 0, 0.3f));
    const glm::vec3 to = stage.Grid().ConvertToWorldPosition({2, 0});
    const glm::vec3 from = CellOf(room);
    // No frame is run between this move and the release, so both arrive together. The input has to
    // apply the move before the drop, or the room would be judged where the earlier step left it.
    pointer = Screen(World(pointer) + glm::vec3(to.x - from.x, 0, to.z - from.z));
    host->Move(pointer);
    Release();
    EXPECT_TRUE(room.IsFixed());
    EXPECT_EQ(room.BlockCells()[0]->Coordinate(), Game::Coordinate(2, 0));
}

// A tap lifts a room and puts it down without a drag step: nothing was judged, so it goes back to its slot, from
// the grid as from the tray.
TEST_F(PointerInput, ATapWithoutADragSendsTheRoomBackToItsSlot) {
    Game::Stage& stage = Play(Row());
    Game::Block& room = BlockOf(stage, 0);
    PressAt(CellOf(room));
    DragOver(stage, room, {1, 0});
    Release();
    ASSERT_TRUE(room.IsFixed());

    // The order matters: the tap from the grid sends the room to the tray, which is where the
    // second pass picks it up.
    for (const char* from : {"grid", "tray"}) {
        PressAt(CellOf(room));
        Release();
        EXPECT_FALSE(room.IsFixed()) << from;
        ExpectAt(room.Position(), room.BlockAreaPosition());
        EXPECT_EQ(stage.CurrentMovingBlock(), nullptr) << from;
    }
}

TEST_F(PointerInput, ADropThatDoesNotFitSendsTheRoomBackToItsSlot) {
    Game::Stage& stage = Play(Row());
    Game::Block& first = BlockOf(stage, 0);
    Game::Block& second = BlockOf(stage, 1);
    PressAt(CellOf(first));
    DragOver(stage, first, {1, 0});
    Release();
    // The first room must hold (1, 0), or the second would fit there and the drop below would
    // prove nothing.
    ASSERT_TRUE(first.IsFixed());

    PressAt(CellOf(second));
    DragOver(stage, second, {1, 0}); // on the first room
    Release();
    EXPECT_FALSE(second.IsFixed());
    ExpectAt(second.Position(), second.BlockAreaPosition());

    PressAt(CellOf(second));
    MoveTo(World(pointer) + glm::vec3(0, 0, -3)); // down into the tray, off the grid
    Release();
    EXPECT_FALSE(second.IsFixed());
    ExpectAt(second.Position(), second.BlockAreaPosition());
}

TEST_F(PointerInput, PressesOnLocksAndBoxesExplainThemselvesAndLiftNothing) {
    // The counts 3, 2 and 1 differ, so a toast shows which lock or box answered. The grid lock
    // covers (0, 0), which leaves (1, 0) as the open cell pressed at the end.
    LevelMaster level = Row({{}, {Lock(3)}, {Box(2)}});
    level.GridLocks = std::vector{Game::Master::GridLockMaster{
        .Cells = std::vector{Game::Master::GridLockCellMaster{.I = 0, .J = 0}}, .Count = 1, .Position = {0, 0, 0}}};
    Game::Stage& stage = Play(level);
    const struct {
        glm::vec3 at;
        std::string toast;
    } cases[] = {
        {CellOf(BlockOf(stage, 1)), "Rooms to place before this one unlocks: 3"},
        {CellOf(BlockOf(stage, 2)), "Rooms to place before the box opens: 2"},
        {stage.Grid().ConvertToWorldPosition({0, 0}), "Rooms to place before this one unlocks: 1"},
    };
    for (const auto& c : cases) {
        toasts.clear();
        PressAt(c.at);
        // Pulling two units shows that a drag lifts nothing either. The single toast after the
        // release shows that neither the drag nor the release repeats it.
        MoveTo(c.at + glm::vec3(0, 0, 2));
        EXPECT_EQ(stage.CurrentMovingBlock(), nullptr) << c.toast;
        Release();
        ASSERT_EQ(toasts.size(), 1u) << c.toast;
        EXPECT_EQ(toasts[0], c.toast);
    }
    toasts.clear();
    PressAt(stage.Grid().ConvertToWorldPosition({1, 0})); // an open, empty cell
    Release();
    EXPECT_TRUE(toasts.empty());
}

TEST_F(PointerInput, APinnedRoomOnlyTurnsOnItsRelease) {
    Game::Stage& stage = Play(Row({{}, {Axis(1, {1, 0, 0})}, {}}));
    Game::Block& pinned = BlockOf(stage, 1);
    ASSERT_TRUE(pinned.IsFixed());
    // Place and yaw are read before the press; the place is checked during the pull and the yaw
    // after the turn.
    const glm::vec3 where = pinned.Position();
    ASSERT_EQ(pinned.BlockCells()[0]->Coordinate(), Game::Coordinate(1, 0));
    const float yaw = pinned.Transform().EulerAngles().y;

    PressAt(CellOf(pinned));
    MoveTo(World(pointer) + glm::vec3(0, 0, -4));
    EXPECT_EQ(stage.CurrentMovingBlock(), nullptr);
    EXPECT_EQ(pinned.Position(), where);
    Release();
    EXPECT_TRUE(stage.PlayingRotation());
    // While the turn plays, presses are ignored.
    PressAt(CellOf(BlockOf(stage, 0)));
    EXPECT_EQ(stage.CurrentMovingBlock(), nullptr);
    Release();
    // Ninety frames are enough for the turn to finish. The single counted rotation also shows that
    // the press made meanwhile did not queue a second one.
    Frames(90);
    EXPECT_FALSE(stage.PlayingRotation());
    EXPECT_EQ(stage.RotationCount(), 1);
    // Adding 360 before the remainder keeps the difference positive when the yaw wraps: from 270
    // to 0 it is -270, which becomes 90.
    const float turned = std::fmod(pinned.Transform().EulerAngles().y - yaw + 360.0f, 360.0f);
    // A room that had not turned would give 0, which is a multiple of 90 as well, so that is ruled
    // out first.
    EXPECT_GT(turned, 1.0f);
    EXPECT_NEAR(std::fmod(turned, 90.0f), 0.0f, 0.01f);
    EXPECT_TRUE(pinned.IsFixed());
    EXPECT_EQ(pinned.BlockCells()[0]->Coordinate(), Game::Coordinate(1, 0)) << "turned about its pin, not moved";
}

TEST_F(PointerInput, APressTakesTheHalfRoomItLandsOn) {
    LevelMaster level;
    level.Blocks = std::vector{Room({Cell(0, 0, Wall, Wall, Open, Open, UpRight)}),
                               Room({Cell(0, 0, Open, Open, Wall, Wall, DownLeft)}), Room({Cell(1, 0)})};
    Game::Stage& stage = Play(level);
    // Both halves are put by hand into the one square (0, 0), so the cell alone cannot tell which
    // room a press means.
    for (std::size_t k = 0; k < 2; ++k) {
        Game::Block& half = BlockOf(stage, k);
        half.SetPosition(stage.CalcWorldGridAreaPosition(half));
        half.SwitchFix(true, false);
    }
    const glm::vec3 square = stage.Grid().ConvertToWorldPosition({0, 0});
    PressAt(square + glm::vec3(0.3f, 0, 0.3f));
    EXPECT_EQ(stage.CurrentMovingBlock(), &BlockOf(stage, 0)) << "the upper right half";
    Release();
    Frames(2);
    // The tap above had no drag step and sent the upper half back to its slot. It is placed again
    // so that the second press also has two halves to choose between.
    Game::Block& upper = BlockOf(stage, 0);
    upper.SetPosition(stage.CalcWorldGridAreaPosition(upper));
    upper.SwitchFix(true, false);
    PressAt(square + glm::vec3(-0.3f, 0, -0.3f));
    EXPECT_EQ(stage.CurrentMovingBlock(), &BlockOf(stage, 1)) << "the lower left half";
    Release();
}

TEST_F(PointerInput, NothingReachesAStageThatIsGone) {
    Game::Stage& stage = Play(Row());
    // Copied while the room exists, because the presses after the stage is destroyed still need
    // the point.
    const glm::vec3 at = CellOf(BlockOf(stage, 0));
    PressAt(at);
    MoveTo(at + glm::vec3(1, 0, 1));
    stage.GameObject().Destroy(); // Retry or Home in the middle of a drag
    MoveTo(at + glm::vec3(2, 0, 2));
    Release();
    EXPECT_EQ(input->BlockControl(), nullptr);
    // A whole press, drag and release, and then a cancel, must pass without effect while there is
    // no stage to drive.
    PressAt(at);
    MoveTo(at + glm::vec3(1, 0, 0));
    Release();
    input->CancelMoveBlock();

    Game::Stage& next = Play(Row());
    PressAt(CellOf(BlockOf(next, 0)));
    EXPECT_EQ(next.CurrentMovingBlock(), &BlockOf(next, 0)) << "the next stage is driven";
    Release();
}

TEST_F(PointerInput, TheInterfaceEndsADragUnlessItsLayerIsMadeForOverlays) {
    Engine::CanvasScreen::SetSize({540, 960});
    Engine::Scene& scene = Engine::SceneManager::Active();
    Engine::GameObject& canvasObject = scene.CreateObject("Canvas");
    canvasObject.AddComponent<Engine::Canvas>();
    Engine::GameObject& banner = scene.CreateObject("Banner", &canvasObject.Transform());
    auto& rect = banner.AddComponent<Engine::RectTransform>();
    rect.SetSizeDelta({1080, 300});
    rect.SetAnchoredPosition({0, 800}); // across the top of the screen
    banner.AddComponent<Engine::Image>();
    // 270 is the middle of the 540 wide screen and 940 is 20 short of its height, a point the
    // banner covers.
    const glm::vec3 top = World({270, 940});

    for (const bool overlay : {true, false}) {
        banner.SetLayer(overlay ? Engine::Layers::NameToLayer("IgnorePointerOver") : 0);
        Engine::Canvas::BuildAll();
        Game::Stage& stage = Play(Row());
        Game::Block& room = BlockOf(stage, 0);
        PressAt(CellOf(room));
        MoveTo(top);
        // The room must still be held on the overlay pass and no longer held on the other, so one
        // comparison serves both.
        EXPECT_EQ(stage.CurrentMovingBlock() == &room, overlay) << (overlay ? "overlay" : "button");
        Release();
        EXPECT_FALSE(room.IsFixed());
        // Destroyed at the end of a pass so that the next Play starts without the old stage.
        stage.GameObject().Destroy();
    }
}

} // namespace
} // namespace Testing
