// Quarter turns of level records, and the transforms the panel runs through the mode switch.
#include "editor/EditorFixture.h"
#include "editor/LevelTurn.h"
#include "editor/Transformer.h"

namespace Testing {
namespace {

namespace M = Game::Master;
using Game::Direction;
namespace LevelTurn = StageEdit::LevelTurn;

M::BlockMaster Room(std::vector<M::BlockCellMaster> cells) {
    M::BlockMaster block;
    block.Cells = std::move(cells);
    return block;
}

// Rooms turn about (3, 3), which sends (I, J) to (J, 6 - I). So (7, 0) goes to (0, -1) and (0, 0)
// to (0, 6); a cell outside the area may end at a negative J and is not held back.
TEST(LevelTurn, CellsSidesAndShapesTurnClockwiseAboutThePlayAreasCentre) {
    M::LevelMaster level;
    level.Blocks->push_back(Room({{.I = 7, .J = 0, .Up = 2, .Right = 1, .Down = 1, .Left = 1, .Diagonal = 1},
                                  {.I = 0, .J = 0, .Up = 1, .Right = 1, .Down = 1, .Left = 1, .Diagonal = 4}}));
    level.OtherProps->push_back({.Name = "Plant"});
    LevelTurn::Rotate90(level);
    const auto& cells = *(*level.Blocks)[0].Cells;
    EXPECT_EQ(std::make_pair(cells[0].I, cells[0].J), std::make_pair(0, -1));
    EXPECT_EQ(std::make_pair(cells[1].I, cells[1].J), std::make_pair(0, 6));
    // Each side moves on to the next one clockwise, so the 2 on Up is found on Right.
    EXPECT_EQ(std::vector<int>({cells[0].Up, cells[0].Right, cells[0].Down, cells[0].Left}),
              std::vector<int>({1, 2, 1, 1}));
    // The cuts count 1 to 4 and wrap round: 1 becomes 2, and 4 becomes 1.
    EXPECT_EQ(cells[0].Diagonal, 2);
    EXPECT_EQ(cells[1].Diagonal, 1);
    // Props that belong to no room are dropped by the turn, not carried along.
    EXPECT_TRUE(level.OtherProps->empty());
}

// A name follows the shape of its room. The row of three becomes a column and its name goes to
// -90; the next turn makes it a row again and the name returns to 0 instead of going on to -180. A
// two by two room looks the same after a turn, so its name is left alone.
TEST(LevelTurn, AStraightRoomsNameSwapsBetweenRowAndColumnAndASquareRoomsStays) {
    M::BlockMaster row = Room({{.I = 0, .J = 0}, {.I = 1, .J = 0}, {.I = 2, .J = 0}});
    row.BlockName = M::BlockNameMaster{.Name = "Hall", .Rotation = 0};
    M::BlockMaster square = Room({{.I = 4, .J = 4}, {.I = 5, .J = 4}, {.I = 4, .J = 5}, {.I = 5, .J = 5}});
    square.BlockName = M::BlockNameMaster{.Name = "Kitchen", .Rotation = 0};
    M::LevelMaster level;
    level.Blocks = std::vector<M::BlockMaster>{row, square};
    LevelTurn::Rotate90(level);
    EXPECT_EQ((*level.Blocks)[0].BlockName->Rotation, -90);
    EXPECT_EQ((*level.Blocks)[1].BlockName->Rotation, 0);
    LevelTurn::Rotate90(level);
    EXPECT_EQ((*level.Blocks)[0].BlockName->Rotation, 0);
}

TEST(LevelTurn, DecoysTurnInTheirQuadrantAndEntrancesWithTheirRooms) {
    M::LevelMaster level;
    level.Blocks->push_back(Room({{.I = 2, .J = 0}}));
    level.FakeBlocks->push_back(Room({{.I = 9, .J = 2}, {.I = 10, .J = 2}}));
    level.Entrances->push_back({.I = 2, .J = 0, .Direction = Direction::Down});
    level.EntranceInsideLs->push_back({.I = 9, .J = 2, .Direction = Direction::Up});
    LevelTurn::Rotate90(level);
    const auto& decoy = *(*level.FakeBlocks)[0].Cells;
    // Seen from that centre (I, J) goes to (J + 8, 15 - I): (9, 2) becomes (10, 6) and (10, 2)
    // becomes (10, 5). Turned like a room, the first cell would have landed on (2, -3), among the
    // rooms.
    EXPECT_EQ(std::make_pair(decoy[0].I, decoy[0].J), std::make_pair(10, 6)) << "about (11.5, 3.5)";
    EXPECT_EQ(std::make_pair(decoy[1].I, decoy[1].J), std::make_pair(10, 5));
    const M::EntranceMaster& outside = level.Entrances->front();
    // The room's entrance takes the rooms' rule, (2, 0) to (0, 6 - 2), and its direction turns
    // clockwise from Down to Left.
    EXPECT_EQ(std::make_tuple(outside.I, outside.J, outside.Direction), std::make_tuple(0, 4, Direction::Left));
    // The decoy's entrance stays on the decoy's cell, turned as it is.
    const M::EntranceMaster& inside = level.EntranceInsideLs->front();
    EXPECT_EQ(std::make_tuple(inside.I, inside.J, inside.Direction), std::make_tuple(10, 6, Direction::Right));
}

// The corner cell visits all four corners of its quadrant: (8, 0), (8, 7), (15, 7), (15, 0) and
// back to (8, 0). A centre half a cell off would push it over the border or leave it displaced
// after the fourth turn, which the last check would show.
TEST(LevelTurn, ADecoyOnItsQuadrantsLowerRowStaysInItsQuadrant) {
    M::LevelMaster level;
    level.FakeBlocks->push_back(Room({{.I = 8, .J = 0}, {.I = 9, .J = 0}}));
    for (int turn = 0; turn < 4; ++turn) {
        LevelTurn::Rotate90(level);
        for (const auto& cell : *(*level.FakeBlocks)[0].Cells) {
            EXPECT_GE(cell.I, 8) << "turn " << turn;
            EXPECT_LT(cell.J, 8) << "turn " << turn;
        }
    }
    EXPECT_EQ((*level.FakeBlocks)[0].Cells->front().J, 0);
}

TEST(LevelTurn, AnEntranceBeyondThePlayAreaOfARoomTurnsWithoutDecoys) {
    // A straight room across the border is a room, not a decoy; its entrance turns with it.
    M::LevelMaster level;
    level.Blocks->push_back(Room({{.I = 7, .J = 0}, {.I = 8, .J = 0}}));
    // By its square alone this entrance would pass for one of a decoy and go to (8, 7). It stands
    // on a room's cell, though, so it has to follow that cell from (8, 0) to (0, -2).
    level.Entrances->push_back({.I = 8, .J = 0, .Direction = Direction::Right});
    LevelTurn::Rotate90(level);
    const auto& cells = *(*level.Blocks)[0].Cells;
    const M::EntranceMaster& e = level.Entrances->front();
    EXPECT_EQ(std::make_pair(e.I, e.J), std::make_pair(cells[1].I, cells[1].J));
    EXPECT_EQ(e.Direction, Direction::Down);
}

TEST(LevelTurn, LockAreasTurnTheirFlagsAndUnknownGimmicksStayWithAnError) {
    int errorCount = 0;
    // The tap holds a reference to the local counter, so it is taken off again right after the
    // turn, before this function can end.
    Engine::Log::SetTap(
        [&](Engine::Log::Level level, std::string_view) { errorCount += level == Engine::Log::Level::Error; });
    M::LevelMaster level;
    M::BlockMaster room = Room({{.I = 1, .J = 1}});
    // The turn does not know type 6. Its position stays at (1, 0, 1), although the room's cell
    // goes to (1, 5), and exactly one error tells of it.
    room.Gimmicks->push_back({.Type = 6, .Position = {1, 0, 1}});
    level.Blocks->push_back(room);
    level.GridLocks->push_back({.Cells = std::vector<M::GridLockCellMaster>{{.I = 1, .J = 1, .Up = true}}, .Count = 2});
    LevelTurn::Rotate90(level);
    Engine::Log::SetTap(nullptr);
    const M::GridLockCellMaster& lock = level.GridLocks->front().Cells->front();
    // A lock cell's flags move round like the sides of a room's cell, from Up to Right, and the
    // old flag is cleared.
    EXPECT_TRUE(lock.Right);
    EXPECT_FALSE(lock.Up);
    EXPECT_EQ((*level.Blocks)[0].Gimmicks->front().Position, glm::vec3(1, 0, 1));
    EXPECT_EQ(errorCount, 1);
}

class Transforms : public EditorFixture {};

TEST_F(Transforms, TheTurnedLevelIsPlayedFromTheOriginAndAnEmptyDrawingHasNothingToTurn) {
    Start();
    auto& transformer = *Engine::SceneManager::FindObjectOfType<StageEdit::Transformer>();
    // Asked before any level is loaded: with nothing drawn, the turn reports false.
    EXPECT_FALSE(transformer.Rotate90());
    M::LevelMaster level;
    level.Blocks->push_back(Room({{.I = 0, .J = 0, .Up = 1, .Right = 0, .Down = 1, .Left = 1},
                                  {.I = 1, .J = 0, .Up = 1, .Right = 1, .Down = 1, .Left = 0}}));
    level.Blocks->push_back(Room({{.I = 2, .J = 0, .Up = 1, .Right = 1, .Down = 1, .Left = 1}}));
    Modes().ConvertFromMaster(level);
    Modes().ChangeMode(StageEdit::ModeSwitch::Mode::Player);
    Frames(3);
    ASSERT_TRUE(Modes().Player().Stage());
    ASSERT_TRUE(transformer.Rotate90());
    Frames(3);
    ASSERT_TRUE(Modes().Player().Stage()) << Modes().Player().Problem();
    // Turned about (3, 3) the row would stand at J 4 to 6; the grid must start at (0, 0).
    const auto played = *Modes().ConvertToMaster();
    int least = 99;
    for (const auto& block : *played.Blocks)
        for (const auto& cell : *block.Cells) {
            EXPECT_EQ(cell.I, 0);
            least = std::min(least, cell.J);
        }
    EXPECT_EQ(least, 0);
    EXPECT_TRUE(Modes().Player().Problem().empty());
}

} // namespace
} // namespace Testing
