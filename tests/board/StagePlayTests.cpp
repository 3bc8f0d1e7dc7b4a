// Each gimmick played to its end through IBlockControl, as the pointer input drives a stage.
#include "BoardFixture.h"
#include "board/GameLayout.h"
#include "board/ParameterManager.h"
#include "board/PrefabMap.h"

namespace Testing {
namespace {

using Game::Coordinate;

// Builds small stages by hand and drives them with the same begin, move, end and cancel calls that
// a pointer would cause. Time passes only when a test runs frames, so the state between two calls
// can be checked exactly.
class StagePlay : public BoardFixture {
protected:
    // A row of n free single cells and n single-cell rooms, every room in the tray.
    Game::Stage& Row(int n) {
        MakeGrid(Plot(n, 1));
        for (int i = 0; i < n; ++i)
            MakeBlock({Room(i, 0)});
        Game::Stage& stage = MakeStage();
        // Gives the rooms their tray slots, at half size and two units apart: for n = 3 they stand
        // at x = 0, 2 and 4, with z = -4. A refused drop returns a room to its slot and scale.
        for (int i = 0; i < n; ++i)
            blocks[static_cast<std::size_t>(i)]->SetToBlockArea({2.0f * static_cast<float>(i), 0, -4}, glm::vec3(0.5f));
        return stage;
    }
    Game::IBlockControl& Control(Game::Stage& stage) { return stage; }
    // Plays the in-level loop's bomb step for a while, in frames of a tenth of a second.
    void Play(Game::Stage& stage, float seconds) {
        // Adding a half before the cast rounds to the nearest whole frame: 0.8 s gives 8 frames
        // and 1.05 s gives 11.
        for (int k = 0; k < static_cast<int>(seconds * 10 + 0.5f); ++k) {
            Frame(0.1);
            stage.UpdateBomb();
        }
    }
};

TEST_F(StagePlay, ADropOnAValidSpotFixesTheBlockAndAnInvalidOneSendsItBack) {
    Game::Stage& stage = Row(2);
    Game::Block& a = *blocks[0];
    Drag(stage, a, {0, 0});
    EXPECT_TRUE(a.IsFixed());
    EXPECT_EQ(a.Position(), glm::vec3(0, 0, 0));
    EXPECT_EQ(a.Transform().LocalScale(), glm::vec3(1));
    Game::Block& b = *blocks[1];
    Drag(stage, b, {0, 0}); // on a
    EXPECT_FALSE(b.IsFixed());
    // A refused drop must restore the slot and the tray scale and leave the room claiming no
    // square, or later drops would find the board occupied.
    EXPECT_EQ(b.Position(), b.BlockAreaPosition());
    EXPECT_EQ(b.Transform().LocalScale(), glm::vec3(0.5f));
    EXPECT_FALSE(b.IBlockCells()[0]->Coordinate().has_value());
    EXPECT_FALSE(stage.IsAllFixed());
    Drag(stage, b, {1, 0});
    EXPECT_TRUE(stage.IsAllFixed());
}

TEST_F(StagePlay, ANudgeOffAValidSpotKeepsIt) {
    Game::Stage& stage = Row(2);
    Game::Block& a = *blocks[0];
    Game::IBlockControl& control = Control(stage);
    control.OnBlockMoveBegin(a, a.Position(), glm::vec3(0), 0.5f);
    // Read after the press, so that whatever the press does to the position is already included in
    // the next offset.
    const glm::vec3 from = a.Position();
    // Offsets add up from call to call. This one brings the room to x = 0, and the next moves it
    // to -0.45, less than half a square away, so it still rounds to (0, 0).
    control.OnBlockMoving({0 - from.x, 0, 0 - from.z}); // over (0, 0)
    control.OnBlockMoving({-0.45f, 0, 0});              // half off the board, still over (0, 0)
    control.OnBlockMoveEnd();
    EXPECT_TRUE(a.IsFixed());
    EXPECT_EQ(a.IBlockCells()[0]->Coordinate(), Coordinate(0, 0));
}

// Covers both ways a press can end, cancel and release. The first-move event must fire once
// although there are two presses.
TEST_F(StagePlay, APressAndReleaseWithoutADragGoesBackToTheTray) {
    Game::Stage& stage = Row(1);
    Game::Block& a = *blocks[0];
    int firstMoves = 0;
    auto subscription = stage.OnFirstMoveStarted().Subscribe([&] { ++firstMoves; });
    stage.OnBlockMoveBegin(a, a.Position(), glm::vec3(0), 0.5f);
    stage.OnBlockMoveCanceled();
    stage.OnBlockMoveBegin(a, a.Position(), glm::vec3(0), 0.5f);
    stage.OnBlockMoveEnd();
    EXPECT_FALSE(a.IsFixed());
    EXPECT_EQ(a.Position(), a.BlockAreaPosition());
    EXPECT_EQ(firstMoves, 1);
}

// The count runs 2, 1 when the first room is fixed, 2 when it is taken off, then 1 and 0 as two
// rooms are fixed. Once it has opened, removing a room doesn't lock it again.
TEST_F(StagePlay, ALockCountsFixedBlocksBothWaysAndOpensForGood) {
    Game::Stage& stage = Row(3);
    Game::Block& locked = *blocks[2];
    Engine::GameObject& view = Game::PrefabMap::Create(prefabs.BlockLock, &locked.Transform(), locked.Position());
    auto& lock = *view.GetComponent<Game::BlockLock>();
    lock.SetCount(2);
    locked.SetLock(2, lock);
    Drag(stage, *blocks[0], {0, 0});
    EXPECT_EQ(locked.BlockLockNum(), 1);
    // Pressing a fixed room lifts it off the grid, and cancelling sends it to the tray instead of
    // back to its square, so the lock gets its count back.
    stage.OnBlockMoveBegin(*blocks[0], blocks[0]->Position(), glm::vec3(0), 0.5f);
    stage.OnBlockMoveCanceled(); // taken off again
    EXPECT_EQ(locked.BlockLockNum(), 2);
    EXPECT_TRUE(locked.IsLock());
    Drag(stage, *blocks[0], {0, 0});
    Drag(stage, *blocks[1], {1, 0});
    EXPECT_FALSE(locked.IsLock());
    EXPECT_EQ(locked.BlockLockNum(), 0) << "the view is gone at once";
    Drag(stage, *blocks[1], {5, 5}); // off the board: back to the tray
    EXPECT_FALSE(locked.IsLock());
}

TEST_F(StagePlay, ABoxPopsOutOnceAndLandsExactlyInItsSlot) {
    MakeGrid(Plot(2, 1));
    MakeBlock({Room(0, 0)});
    Game::Block& boxed = MakeBlock({Room(1, 0)});
    // Built at the solution, as the stage builder does, before the layout shrinks it into the tray.
    Engine::GameObject& view =
        Game::PrefabMap::Create(prefabs.BlockBoxPrefab, &boxed.Transform(), boxed.CalculateBlockBoxPosition());
    auto& box = *view.GetComponent<Game::BlockBox>();
    // The view and the block are each given the count, and the two must agree.
    box.SetCount(1);
    boxed.SetBox(1, box);
    Game::Stage& stage = MakeStage();
    blocks[0]->SetToBlockArea({0, 0, -4}, glm::vec3(0.5f));
    boxed.SetToBlockArea({2, 0, -4}, glm::vec3(0.5f));
    EXPECT_EQ(boxed.BlockBoxCoord(), Coordinate(0, 0)) << "a single cell's box sits at its corner (0.5, 0.5)";
    EXPECT_FALSE(boxed.BlockCells()[0]->GameObject().ActiveSelf());
    // Kept before the pop begins, so the end of the animation can be compared with the exact slot.
    const glm::vec3 slot = boxed.BlockAreaPosition();
    Drag(stage, *blocks[0], {0, 0});
    // The drag has already used up the single count, so this call arrives while the box is
    // popping. The cells are visible from that moment, but IsBox stays true until the animation
    // ends.
    stage.OnSwitchFix(true); // a second count in the same frame must not open it again
    EXPECT_TRUE(boxed.IsBox()) << "still boxed while it pops";
    EXPECT_TRUE(boxed.BlockCells()[0]->GameObject().ActiveSelf());
    Frames(3);
    EXPECT_FALSE(boxed.IsBox());
    EXPECT_EQ(boxed.Position(), slot);
    EXPECT_EQ(boxed.Transform().LocalScale(), glm::vec3(0.5f));
}

// Walks one bomb through waiting, fixed, counting and exploded. The clock must move only in the
// tray after a first drag, so the five and two seconds played before that leave the counter at 3.
TEST_F(StagePlay, ABombCountsOnlyAfterTheFirstDragAndPausesWhileFixed) {
    Game::Stage& stage = Row(2);
    Game::Block& bomb = *blocks[1];
    Engine::GameObject& view = Game::PrefabMap::Create(prefabs.BlockBombPrefab, &bomb.Transform(), bomb.Position());
    auto& bombView = *view.GetComponent<Game::BlockBomb>();
    bombView.SetTime(3, false);
    bomb.SetBomb(3, bombView);
    Play(stage, 5);
    EXPECT_EQ(bombView.ShownTime(), 3) << "nothing counts before the first drag";
    Drag(stage, bomb, {1, 0});
    Play(stage, 2);
    EXPECT_EQ(bombView.ShownTime(), 3) << "resting fixed on the grid pauses it";
    Drag(stage, bomb, {9, 9}); // back to the tray
    // Eleven frames take 1.1 s from 3 and leave 1.9, shown as 1. The next eight leave 1.1, which
    // still shows 1, and two more leave 0.9, which shows zero and explodes.
    Play(stage, 1.05f);
    EXPECT_EQ(bombView.ShownTime(), 1);
    EXPECT_TRUE(bombView.IsBlinking());
    Play(stage, 0.8f);
    EXPECT_FALSE(stage.BombExploded());
    Play(stage, 0.2f);
    EXPECT_TRUE(stage.BombExploded()) << "under a second left is zero on the counter";
    EXPECT_TRUE(bombView.IsExploded());
    // Extending has to clear the explosion on the stage and on the view, as both keep a state that
    // is checked here.
    stage.ExtendBombTime();
    EXPECT_FALSE(stage.BombExploded());
    EXPECT_EQ(bombView.ShownTime(), 61);
    EXPECT_FALSE(bombView.IsExploded());
}

// Tests rooms pinned to the board, which turn about an axis instead of being dragged. A press
// begins with OnRotateButtonBegin and either ends in a search for a turn that fits or is
// cancelled; the animation then needs frames before the result can be checked.
class RotationPlay : public BoardFixture {
protected:
    // A 2x1 plot with a door on the right of (1, 0); a two-cell room whose door needs that side.
    Game::Block& AxisRoom(int startTurns) {
        MakeGrid(Plot(2, 1), {{1, 0, D::Right}});
        Game::Block& block =
            MakeBlock({Room(0, 0, S::Wall, S::None), Room(1, 0, S::Wall, S::DoorOutside, S::Wall, S::None)});
        // The axis sits midway between the two cells, so a half turn swaps their squares, while a
        // quarter turn puts them at x = 0.5, between squares.
        Engine::GameObject& marker =
            Game::PrefabMap::Create(prefabs.BlockRotationAxis, &block.Transform(), {0.5f, 0, 0});
        // The marker is a child of the block and has its turns set before SetRotationAxis, which
        // is handed neither of them.
        marker.GetComponent<Game::BlockRotationAxis>()->Setup(startTurns);
        block.SetRotationAxis();
        return block;
    }
    Game::Stage& LaidOut() {
        Game::Stage& stage = MakeStage();
        // The layout is applied after the stage exists, and it leaves a pinned room fixed on the
        // grid even when it is turned the wrong way.
        MakeLayout(glm::vec3(0), {0, 0, -1.8f}).Setup(stage, 1, false);
        return stage;
    }
};

// Starting two quarters off, the room covers both squares but its door faces left. One more
// quarter doesn't fit the squares and two do, so a single press makes a half turn.
TEST_F(RotationPlay, ATurnFindsTheValidQuarterAndFixesTheBlockThere) {
    Game::Block& block = AxisRoom(2);
    Game::Stage& stage = LaidOut();
    EXPECT_TRUE(block.IsFixed());
    EXPECT_FALSE(stage.IsAllFixed() && block.IsRotationCorrect());
    stage.OnRotateButtonBegin(block);
    stage.OnRotateButtonEnd();
    EXPECT_TRUE(stage.PlayingRotation());
    // Counts presses that led to a turn, not quarters: this half turn adds 1.
    EXPECT_EQ(stage.RotationCount(), 1);
    Frames(6);
    EXPECT_FALSE(stage.PlayingRotation());
    EXPECT_TRUE(block.IsFixed());
    EXPECT_TRUE(block.IsRotationCorrect());
    EXPECT_EQ(block.IBlockCells()[1]->RotationCount(), 0);
    const auto doorCell = stage.BlockCollection().GetBlockCells({1, 0});
    ASSERT_EQ(doorCell.size(), 1u);
    EXPECT_TRUE(doorCell[0]->HasDoorOutside(D::Right));
}

TEST_F(RotationPlay, NoValidTurnShakesAndPutsTheBlockBackExactly) {
    Game::Block& block = AxisRoom(0);
    // Done before the stage is laid out. The room already has its authored angle, but its outside
    // door now has no opening to match, so the search fails in all directions.
    currentGrid->GetGridCell({1, 0})->SetDoor(D::Right, false); // now no turn fits
    Game::Stage& stage = LaidOut();
    const glm::vec3 before = block.Position();
    stage.OnRotateButtonBegin(block);
    stage.OnRotateButtonEnd();
    // A failed search shakes the room without counting as a turn.
    EXPECT_EQ(stage.RotationCount(), 0);
    Frames(5);
    EXPECT_FALSE(stage.PlayingRotation());
    EXPECT_EQ(block.Position(), before);
    EXPECT_TRUE(block.IsRotationCorrect());
    EXPECT_EQ(stage.BlockCollection().GetBlockCells({0, 0}).size(), 1u);
}

// OnBlockMoveCanceled ends a rotation press too. Unlike a room from the tray, a pinned one stays
// where it is, still at the wrong angle, and must claim its squares again.
TEST_F(RotationPlay, ACancelledPressKeepsTheBlockOnTheGrid) {
    Game::Block& block = AxisRoom(2);
    Game::Stage& stage = LaidOut();
    stage.OnRotateButtonBegin(block);
    stage.OnBlockMoveCanceled();
    EXPECT_EQ(stage.PrepareRotationBlock(), nullptr);
    EXPECT_TRUE(block.IsFixed());
    EXPECT_EQ(stage.BlockCollection().GetBlockCells({0, 0}).size(), 1u)
        << "its cells hold their squares again, so nothing can be dropped there";
}

TEST_F(RotationPlay, TryFindValidRotationLeavesThePoseAsItWas) {
    Game::Block& block = AxisRoom(2);
    Game::Stage& stage = LaidOut();
    const glm::vec3 position = block.Position();
    const glm::quat rotation = block.Rotation();
    // Releases the room's own squares first, otherwise the search would find them occupied by the
    // room itself.
    block.PrepareRotate();
    // The result is a number of quarter turns: 2 made at the start plus 2 found come to a full
    // circle.
    EXPECT_EQ(Game::BlockControlHelper::TryFindValidRotation(block, stage.Grid(), stage.BlockCollection(), false), 2);
    EXPECT_EQ(block.Position(), position);
    EXPECT_EQ(block.Rotation(), rotation);
}

// The hint's turn, as the hint flow plays it: the press clears the claim, the turn restores it at the end.
TEST_F(RotationPlay, AHintTurnsAPinnedRoomBackExactlyAndFixesIt) {
    Game::Block& block = AxisRoom(3);
    LaidOut();
    // Three quarters have been made, so one more clockwise completes four.
    ASSERT_EQ(block.GetClockwiseRotationCountToCorrect(), 1);
    block.PrepareRotate();
    Engine::Task<> hint = block.RotateToCorrectAsync({});
    Frame(0.1);
    EXPECT_FALSE(hint.IsCompleted());
    Frames(5);
    ASSERT_TRUE(hint.IsCompletedSuccessfully());
    EXPECT_TRUE(block.IsRotationCorrect());
    EXPECT_EQ(block.Transform().LocalEulerAngles().y, 0.0f) << "a quarter turn ends on the exact angle";
    EXPECT_TRUE(block.IsFixed());
    EXPECT_EQ(blocks[0]->IBlockCells()[1]->Coordinate(), Coordinate(1, 0));
}

TEST_F(RotationPlay, ACancelledOrDestroyedHintTurnStopsWithoutFixing) {
    Game::Block& block = AxisRoom(2);
    LaidOut();
    block.PrepareRotate();
    Engine::CancellationSource cancel;
    // The turn starts at 180 degrees and heads for a full circle. Half a degree of margin at
    // either end of the range below shows that it had begun and had not finished.
    Engine::Task<> hint = block.RotateToCorrectAsync(cancel.Token());
    Frame(0.1);
    cancel.Cancel();
    Frames(2);
    EXPECT_TRUE(hint.IsCanceled());
    const float yaw = block.Transform().LocalEulerAngles().y;
    EXPECT_GT(yaw, 180.5f);
    EXPECT_LT(yaw, 359.5f) << "it stops where its tween was, between its start and the authored angle";
    EXPECT_FALSE(block.IBlockCells()[0]->Coordinate()) << "not fixed by a cancelled turn";

    // Runs without a cancellation token, so destroying the block is what ends the task; it must
    // report cancelled and not touch the dead object.
    Engine::Task<> again = block.RotateToCorrectAsync({});
    Frame(0.1);
    block.GameObject().Destroy();
    Frames(2);
    EXPECT_TRUE(again.IsCanceled());
}

TEST_F(StagePlay, AHintGlidesARoomFromTheTrayToItsPlaceAtFullSize) {
    Game::Stage& stage = Row(2);
    Game::Block& room = *blocks[1];
    // Scale and height change at the call itself, before a frame has run, so the room glides at
    // full size above the others.
    Engine::Task<> hint = room.MoveToCorrectGridAsync({});
    EXPECT_EQ(room.Transform().LocalScale(), glm::vec3(1));
    EXPECT_EQ(room.Position().y, 1.0f) << "lifted over the board";
    Frames(4);
    EXPECT_FALSE(hint.IsCompleted()) << "it takes 0.7 s";
    Frames(4);
    ASSERT_TRUE(hint.IsCompletedSuccessfully());
    EXPECT_FALSE(room.IsFixed()) << "the hint flow fixes it";
    // Moving and fixing are separate steps: the glide ends over the right square, and the claim is
    // made here by the caller.
    room.SwitchFix(true, true);
    EXPECT_EQ(room.Position(), stage.Grid().ConvertToWorldPosition({1, 0}));
    EXPECT_EQ(stage.GetCorrectBaseCoord(room), Coordinate(1, 0));

    Game::Block& other = *blocks[0];
    Engine::Task<> moving = other.MoveToCorrectGridAsync({});
    Frame(0.1);
    other.GameObject().Destroy();
    Frames(2);
    EXPECT_TRUE(moving.IsCanceled());
}

// Uses a room still in the tray so that its position and its claim differ: the square (0, 0)
// becomes taken while the room stays at its slot.
TEST_F(StagePlay, APinnedRoomsHintClaimsItsSolutionWithoutMoving) {
    Game::Stage& stage = Row(2);
    Game::Block& room = *blocks[0];
    const glm::vec3 inTray = room.Position();
    EXPECT_TRUE(stage.BlockCollection().GetBlockCells({0, 0}).empty());
    room.PrepareHintWithRotationBlock();
    EXPECT_EQ(room.Position(), inTray);
    const auto claimed = stage.BlockCollection().GetBlockCells({0, 0});
    ASSERT_EQ(claimed.size(), 1u);
    EXPECT_EQ(claimed[0], room.IBlockCells()[0]);
    Drag(stage, *blocks[1], {0, 0});
    EXPECT_FALSE(blocks[1]->IsFixed()) << "the claimed square is taken";
}

TEST_F(StagePlay, PaintSplitsTheBlocksInTwoGroupsByTheirSolution) {
    MakeGrid(Plot(5, 1));
    // Made from right to left, so that list order and solution order disagree. Grouping by list
    // order would pick x = 4 and 3 and fail the check below.
    for (int i = 4; i >= 0; --i)
        MakeBlock({Room(i, 0)});
    Game::Stage& stage = MakeStage();
    stage.Paint();
    const glm::vec4 a = Game::ParameterManager::Colors().PaintBlockColorA;
    int inA = 0;
    for (Game::Block* block : blocks) {
        auto renderers = block->BlockCells()[0]->GameObject().GetComponentsInChildren<Engine::MeshRenderer>();
        // Looks for the group's exact colour on an edge material, since a cell has other renderers
        // that may be coloured differently.
        const bool painted = std::any_of(renderers.begin(), renderers.end(), [&](Engine::MeshRenderer* r) {
            return r->MaterialName().find("BlockEdge") != std::string::npos && r->Color() == a;
        });
        inA += painted ? 1 : 0;
        if (painted)
            EXPECT_LT(block->GridAreaPosition().x, 2) << "group A takes the first two by x";
    }
    // Five blocks split into two and three, so group A gets the smaller half.
    EXPECT_EQ(inA, 2);
}

TEST_F(StagePlay, TheWinTestCountsHalfCells) {
    std::vector<CellPlan> plot = Plot(3, 1);
    plot.push_back({.I = 0, .J = 1, .Diagonal = Game::Diagonal::DL});
    plot.push_back({.I = 1, .J = 1, .Diagonal = Game::Diagonal::DL});
    MakeGrid(plot); // area 3 x 2 + 2 x 1 = 8
    MakeBlock({Room(0, 0, S::None, S::None), Room(1, 0, S::Wall, S::None, S::Wall, S::None),
               Room(2, 0, S::Wall, S::Wall, S::Wall, S::None)});
    MakeBlock({Room(0, 1, S::None, S::None, S::Wall, S::Wall, Game::Diagonal::DL)});
    MakeBlock({Room(1, 1, S::None, S::None, S::Wall, S::Wall, Game::Diagonal::DL)});
    Game::Stage& stage = MakeStage();
    // Fixed directly, without a drag, because the blocks are made at their solution.
    blocks[0]->SwitchFix(true, false);
    blocks[1]->SwitchFix(true, false);
    // A whole cell counts 2 and a half cell 1, so 6 + 1 = 7 of 8 is not yet a win; the last half
    // brings it to 8.
    EXPECT_FALSE(stage.IsAllFixed());
    blocks[2]->SwitchFix(true, false);
    EXPECT_TRUE(stage.IsAllFixed());
}

} // namespace
} // namespace Testing
