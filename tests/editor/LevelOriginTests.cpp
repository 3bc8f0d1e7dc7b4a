#include "data/master/LevelMaster.h"
#include "editor/generate/LevelOrigin.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using namespace Game::Master;

TEST(LevelOrigin, MovesTheRoomsAndWhatStandsOnThemButNotTheDecoys) {
    LevelMaster level;
    BlockMaster room;
    room.Cells = {{.I = 2, .J = 3}, {.I = 3, .J = 3}};
    PropsMaster prop;
    prop.I = 3;
    prop.J = 3;
    prop.Position = {0.1f, 0, 0.2f};
    room.Props = {prop};
    BlockNameMaster name;
    name.Name = "Hall";
    name.Position = {2.5f, 0, 3};
    room.BlockName = name;
    room.Gimmicks = {{.Type = 1, .Param = 2, .Position = {3, 0, 3}}};
    level.Blocks->push_back(room);
    BlockMaster small;
    small.Cells = {{.I = 4, .J = 5}};
    level.Blocks->push_back(small);
    BlockMaster decoy;
    // J 0 lies below the rooms' lowest J of 3, so counting decoys would give the origin (2, 0)
    // instead of (2, 3).
    decoy.Cells = {{.I = 8, .J = 0}};
    level.FakeBlocks->push_back(decoy);
    level.Entrances->push_back({.I = 2, .J = 3, .Direction = Game::Direction::Left});
    level.Entrances->push_back({.I = 8, .J = 0, .Direction = Game::Direction::Down});
    level.GridLocks->push_back(
        {.Cells = std::vector<GridLockCellMaster>{{.I = 4, .J = 5, .Up = true}}, .Count = 2, .Position = {4, 0, 5}});

    EXPECT_EQ(StageEdit::LevelOrigin(level), Game::Coordinate(2, 3));
    StageEdit::ShiftToOrigin(level);
    EXPECT_EQ(StageEdit::LevelOrigin(level), Game::Coordinate(0, 0));

    const BlockMaster& moved = (*level.Blocks)[0];
    EXPECT_EQ((*moved.Cells)[0], (BlockCellMaster{.I = 0, .J = 0}));
    EXPECT_EQ((*moved.Cells)[1], (BlockCellMaster{.I = 1, .J = 0}));
    EXPECT_EQ((*moved.Props)[0].I, 1);
    // A prop's Position does not change with the shift; only its square moves, from I 3 to 1.
    EXPECT_EQ((*moved.Props)[0].Position, glm::vec3(0.1f, 0, 0.2f));
    EXPECT_EQ(moved.BlockName->Position, glm::vec3(0.5f, 0, 0));
    EXPECT_EQ((*moved.Gimmicks)[0].Position, glm::vec3(1, 0, 0));
    EXPECT_EQ((*(*level.Blocks)[1].Cells)[0], (BlockCellMaster{.I = 2, .J = 2}));
    EXPECT_EQ((*(*level.FakeBlocks)[0].Cells)[0], (BlockCellMaster{.I = 8, .J = 0}));
    EXPECT_EQ((*level.Entrances)[0], (EntranceMaster{.I = 0, .J = 0, .Direction = Game::Direction::Left}));
    EXPECT_EQ((*level.Entrances)[1], (EntranceMaster{.I = 8, .J = 0, .Direction = Game::Direction::Down}));
    EXPECT_EQ((*(*level.GridLocks)[0].Cells)[0], (GridLockCellMaster{.I = 2, .J = 2, .Up = true}));
    EXPECT_EQ((*level.GridLocks)[0].Position, glm::vec3(2, 0, 2));
}

// With no cells to take a minimum from, the origin is (0, 0), and the shift must leave the record
// equal to a new one.
TEST(LevelOrigin, ALevelWithoutRoomsStaysAsItIs) {
    LevelMaster level;
    EXPECT_EQ(StageEdit::LevelOrigin(level), Game::Coordinate(0, 0));
    StageEdit::ShiftToOrigin(level);
    EXPECT_EQ(level, LevelMaster{});
}

} // namespace
} // namespace Testing
