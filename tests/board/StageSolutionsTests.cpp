// The solution counter the shipped-level test grades stages with, on boards small enough to count by hand.
#include "StageSolutions.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using Game::Master::BlockCellMaster;
using Game::Master::BlockMaster;
using Game::Master::LevelMaster;

constexpr int Wall = 1, Out = 2, In = 3;

BlockMaster Room(BlockCellMaster cell) {
    BlockMaster block;
    block.Cells = std::vector<BlockCellMaster>{cell};
    return block;
}

// Two squares side by side; the left room's right side and the right room's left side as given.
LevelMaster Pair(int leftSide, int rightSide) {
    LevelMaster record;
    record.Blocks =
        std::vector<BlockMaster>{Room({0, 0, Wall, leftSide, Wall, Wall}), Room({1, 0, Wall, Wall, Wall, rightSide})};
    return record;
}

TEST(StageSolutions, DoorsDecideWhereWallsAloneAllowTwoWays) {
    const SolutionCount walls = CountSolutions(Pair(Wall, Wall), 5);
    EXPECT_EQ(walls.Solutions, 2);
    EXPECT_TRUE(walls.DoorsDecide);
    const SolutionCount door = CountSolutions(Pair(Out, In), 5);
    EXPECT_EQ(door.Solutions, 1);
    EXPECT_TRUE(door.DoorsDecide) << "the outline alone still takes them either way";
    EXPECT_EQ(CountSolutions(Pair(Out, Wall), 5).Solutions, 0) << "a door facing a wall";
}

TEST(StageSolutions, ADecoyThatCanStandInForARoomIsCountedApart) {
    LevelMaster record = Pair(Out, In);
    record.FakeBlocks = std::vector<BlockMaster>{Room({9, 0, Wall, Wall, Wall, In})};
    EXPECT_EQ(CountSolutions(record, 5).WithDecoys, 1);
    record.FakeBlocks = std::vector<BlockMaster>{Room({9, 0, Wall, Wall, Wall, Wall})};
    const SolutionCount count = CountSolutions(record, 5);
    EXPECT_EQ(count.WithDecoys, 0);
    EXPECT_EQ(count.Solutions, 1);
}

TEST(StageSolutions, TheBoardsFrontDoorTakesOnlyTheRoomWhoseDoorItIs) {
    LevelMaster record = Pair(Wall, Wall);
    record.Entrances = std::vector<Game::Master::EntranceMaster>{{0, 0, Game::Direction::Down}};
    EXPECT_EQ(CountSolutions(record, 5).Solutions, 1);
}

TEST(StageSolutions, AWideFrontDoorFacesOffTheBoard) {
    // A two-square room that carries its front door down, and one square above it.
    LevelMaster record;
    BlockMaster wide;
    wide.Cells = std::vector<BlockCellMaster>{{0, 0, Wall, 0, 0, Wall}, {1, 0, Wall, Wall, 0, 0}};
    record.Blocks = std::vector<BlockMaster>{wide, Room({0, 1, Wall, Wall, Wall, Wall})};
    record.Blocks->push_back(Room({1, 1, Wall, Wall, Wall, Wall}));
    record.EntranceInsideLs = std::vector<Game::Master::EntranceMaster>{{1, 0, Game::Direction::Down}};
    record.EntranceInsideRs = std::vector<Game::Master::EntranceMaster>{{0, 0, Game::Direction::Down}};
    // The two small rooms swap freely; the wide one has only its own row.
    EXPECT_EQ(CountSolutions(record, 5).Solutions, 2);
    record.EntranceInsideLs = std::vector<Game::Master::EntranceMaster>{{1, 0, Game::Direction::Up}};
    record.EntranceInsideRs = std::vector<Game::Master::EntranceMaster>{{0, 0, Game::Direction::Up}};
    EXPECT_EQ(CountSolutions(record, 5).Solutions, 0) << "its door would face the rooms above";
}

} // namespace
} // namespace Testing
