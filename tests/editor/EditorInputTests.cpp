// The drawing mode worked by mouse and keys, as a developer draws.
#include "editor/EditorFixture.h"
#include "engine/devui/DevUi.h"

namespace Testing {
namespace {

using Engine::Key;
using Game::Direction;

// Starts each test with an empty drawing on stage.bytes. Tests look cells up by square through
// CellsAt after each change, because a click may remove a cell.
class DrawingByHand : public EditorFixture {
protected:
    void SetUp() override {
        EditorFixture::SetUp();
        Start();
    }
    // Gives no cell for a free square, one for a plain cell and two where halves share it, in the
    // order of the drawing's list. Empty entries of that list are skipped.
    std::vector<StageEdit::BlockCell*> CellsAt(int i, int j) {
        std::vector<StageEdit::BlockCell*> cells;
        for (const auto& cell : Drawing().BlockCells())
            if (cell && cell->Coordinate() == Game::Coordinate{i, j})
                cells.push_back(cell.Get());
        return cells;
    }
};

TEST_F(DrawingByHand, OneCellWithAnEntranceOnItsLeftSavesAsTheStageFileOfTwentySixBytes) {
    Drag({Square(3, 4)});
    ClickWith({Key::Shift, Key::A}, Square(3, 4));
    Press("Save");
    const std::vector<std::uint8_t> expected{0x97, 0x91, 0x94, 0x91, 0x98, 0x00, 0x00, 0x01, 0x01,
                                             0x01, 0x01, 0x00, 0x00, 0x90, 0xc0, 0x90, 0x90, 0x91,
                                             0x93, 0x00, 0x00, 0x03, 0x90, 0x90, 0x90, 0x90};
    // The whole file is compared, so a change in the format or in any saved value shows here. The
    // panel's message is printed because it tells why a save failed.
    EXPECT_EQ(ReadBytes(folder / "stage.bytes"), expected) << Panel().Message();
    EXPECT_TRUE(errors.empty());
}

TEST_F(DrawingByHand, ADragJoinsSquaresIntoOneRoomAndRemovingOneWallsTheOther) {
    Drag({Square(0, 0), Square(1, 0)});
    ASSERT_EQ(CellsAt(0, 0).size(), 1u);
    ASSERT_EQ(CellsAt(1, 0).size(), 1u);
    EXPECT_TRUE(CellsAt(0, 0)[0]->IsNone(Direction::Right));
    EXPECT_TRUE(CellsAt(1, 0)[0]->IsNone(Direction::Left));
    // The side between the squares is open on both cells, which makes them one block in the saved
    // record.
    EXPECT_EQ(Drawing().ConvertToMaster()->Blocks->size(), 1u);

    ClickWith({Key::Space}, Square(1, 0));
    EXPECT_TRUE(CellsAt(1, 0).empty());
    // The side that was open towards the removed cell must close, or the room would be left with a
    // gap.
    EXPECT_TRUE(CellsAt(0, 0)[0]->HasWall(Direction::Right));
}

TEST_F(DrawingByHand, DoorsComeInPairsInsideThePlayAreaAndASecondClickWallsThemAgain) {
    Drag({Square(2, 2)});
    // A separate drag keeps the two squares apart as two rooms with a wall between them, which is
    // what a door needs; a single drag would join them.
    Drag({Square(2, 3)});
    ClickWith({Key::W}, Square(2, 2));
    // The clicked cell gets the outside half of the door and its neighbour the inside half. Both
    // change together, also when the door is walled again or made a partition.
    EXPECT_TRUE(CellsAt(2, 2)[0]->HasDoorOutside(Direction::Up));
    EXPECT_TRUE(CellsAt(2, 3)[0]->HasDoorInside(Direction::Down));
    ClickWith({Key::W}, Square(2, 2));
    EXPECT_TRUE(CellsAt(2, 2)[0]->HasWall(Direction::Up));
    EXPECT_TRUE(CellsAt(2, 3)[0]->HasWall(Direction::Down));
    ClickWith({Key::Control, Key::W}, Square(2, 2));
    EXPECT_TRUE(CellsAt(2, 2)[0]->HasDoorPartition(Direction::Up));
    EXPECT_TRUE(CellsAt(2, 3)[0]->HasDoorPartition(Direction::Down));
    // With nothing across, a door inside the play area is refused; beyond it one side alone opens.
    ClickWith({Key::D}, Square(2, 2));
    EXPECT_TRUE(CellsAt(2, 2)[0]->HasWall(Direction::Right));
    Drag({Square(9, 2)});
    ClickWith({Key::D}, Square(9, 2));
    EXPECT_TRUE(CellsAt(9, 2)[0]->HasDoorOutside(Direction::Right));
}

TEST_F(DrawingByHand, ShiftAndADirectionCycleTheSideThroughTheEntrancesAndBlockTheSquareInFront) {
    Drag({Square(4, 4)});
    // The reference is held across all the clicks, which works only because a click changes the
    // side of the cell in place.
    StageEdit::BlockCell& cell = *CellsAt(4, 4)[0];
    // The order is fixed: entrance, inside left, inside right, wall. A fifth click therefore
    // starts again at the entrance.
    const std::vector<std::function<bool()>> cycle{
        [&] { return cell.HasEntrance(Direction::Down); }, [&] { return cell.HasEntranceInsideL(Direction::Down); },
        [&] { return cell.HasEntranceInsideR(Direction::Down); }, [&] { return cell.HasWall(Direction::Down); }};
    for (std::size_t step = 0; step < cycle.size(); ++step) {
        ClickWith({Key::Shift, Key::S}, Square(4, 4));
        EXPECT_TRUE(cycle[step]()) << "step " << step;
    }
    ClickWith({Key::Shift, Key::S}, Square(4, 4));
    // The entrance's square stays free, and a drag across it does not join the squares on either side.
    Drag({Square(3, 3), Square(4, 3), Square(5, 3)});
    // The entrance looks down from (4, 4), so (4, 3) is the blocked square. (5, 3) is still drawn
    // but keeps its left wall, since nothing was drawn beside it.
    EXPECT_TRUE(CellsAt(4, 3).empty());
    ASSERT_EQ(CellsAt(5, 3).size(), 1u);
    EXPECT_TRUE(CellsAt(5, 3)[0]->HasWall(Direction::Left));
}

TEST_F(DrawingByHand, NumberKeysPaintShapesAndTwoHalvesShareASquare) {
    // Both keys stay down during the drag, and one press on the square then yields two cells.
    Hold(Key::Digit5);
    Hold(Key::Digit7);
    Drag({Square(1, 1)});
    Let(Key::Digit7);
    Let(Key::Digit5);
    const auto halves = CellsAt(1, 1);
    ASSERT_EQ(halves.size(), 2u);
    EXPECT_EQ(halves[0]->GetDiagonal(), Game::Diagonal::LU);
    EXPECT_EQ(halves[1]->GetDiagonal(), Game::Diagonal::RD);
    EXPECT_EQ(halves[0]->GetRound(), Game::Round::None);
    // Two halves of one square are two rooms.
    EXPECT_EQ(Drawing().ConvertToMaster()->Blocks->size(), 2u);

    // The same 7 held with 1 instead of 5 gives a single cell with a rounded corner.
    Hold(Key::Digit1);
    Hold(Key::Digit7);
    Drag({Square(3, 1)});
    Let(Key::Digit7);
    Let(Key::Digit1);
    ASSERT_EQ(CellsAt(3, 1).size(), 1u);
    EXPECT_EQ(CellsAt(3, 1)[0]->GetRound(), Game::Round::UR);
}

TEST_F(DrawingByHand, MarkersCountUpWithShiftDownWithControlAndGoAtZero) {
    Drag({Square(2, 2)});
    // Looks the marker up anew at each call, since a pointer kept from before would outlive the
    // marker once it is removed.
    auto bomb = [] { return Engine::SceneManager::FindObjectOfType<StageEdit::BlockBomb>(); };
    ClickWith({Key::G}, Square(2, 2));
    ASSERT_TRUE(bomb());
    // A new bomb starts at 10 and each click moves it by 5: 15 with Shift, 5 after two clicks with
    // Control, and gone when the next would leave 0.
    EXPECT_EQ(bomb()->Count(), 10);
    ClickWith({Key::G, Key::Shift}, Square(2, 2));
    EXPECT_EQ(bomb()->Count(), 15);
    ClickWith({Key::G, Key::Control}, Square(2, 2));
    ClickWith({Key::G, Key::Control}, Square(2, 2));
    EXPECT_EQ(bomb()->Count(), 5);
    ClickWith({Key::G, Key::Control}, Square(2, 2));
    Frames(1);
    EXPECT_FALSE(bomb());
    // A lock of 1 goes with one Control click; it is written into the room it stands on.
    ClickWith({Key::T}, Square(2, 2));
    const auto level = Drawing().ConvertToMaster();
    // Stops the test on an empty list, because front() below needs an element.
    ASSERT_EQ((*level->Blocks)[0].Gimmicks->size(), 1u);
    EXPECT_EQ((*level->Blocks)[0].Gimmicks->front().Type, 1);
    ClickWith({Key::T, Key::Control}, Square(2, 2));
    Frames(1);
    EXPECT_FALSE(Engine::SceneManager::FindObjectOfType<StageEdit::BlockLock>());
}

TEST_F(DrawingByHand, LockAreasAreDrawnOverCellsAndTakeACounter) {
    Drag({Square(0, 0), Square(1, 0)});
    // With Z held the same drag draws a lock area over the cells; C then gives that area its
    // counter.
    Hold(Key::Z);
    Drag({Square(0, 0), Square(1, 0)});
    Let(Key::Z);
    ClickWith({Key::C}, Square(0, 0));
    const auto level = Drawing().ConvertToMaster();
    ASSERT_EQ(level->GridLocks->size(), 1u);
    // Refers into the record, so level must stay alive while the lock is checked.
    const auto& lock = level->GridLocks->front();
    EXPECT_EQ(lock.Count, 1);
    ASSERT_EQ(lock.Cells->size(), 2u);
    // The two squares lie side by side, so the first is marked on its right and the second on its
    // left, where they meet.
    EXPECT_TRUE((*lock.Cells)[0].Right);
    EXPECT_TRUE((*lock.Cells)[1].Left);
}

TEST_F(DrawingByHand, WhatLandsOnThePanelIsThePanels) {
    // A point in screen pixels, not a square of the drawing, at the left of the 1280 x 800 screen.
    // The press rests for three frames as in Drag, long enough to draw a cell if the panel did not
    // take it.
    host->Move({100, 400});
    Frames(2);
    host->Press({100, 400});
    Frames(3);
    host->Release({100, 400});
    Frames(2);
    EXPECT_TRUE(Drawing().BlockCells().empty());
}

} // namespace
} // namespace Testing
