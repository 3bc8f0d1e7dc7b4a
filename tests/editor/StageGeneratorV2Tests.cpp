/*
 * Tests the second stage generator as a whole and step by step. Generate is run over many seeds
 * and its stages are checked for whole rooms, bounds and a sound record. GenerateBlocks,
 * AttachDoors, ReplaceSeparateDoor and ApplyDiagonal are also called alone; the last three change
 * the level they are given, so they need rooms that are already laid out. A step that reaches a
 * limit logs a line, and the tests collect these with TakeErrors to tell an allowed limit from a
 * fault.
 */
#include "GeneratorFixture.h"
#include "data/master/LevelMasterCodec.h"
#include "editor/generate/StageGeneratorV2.h"

namespace Testing {
namespace {

using StageEdit::GeneratorRandom;
using StageEdit::StageGeneratorV2;

// Side values for the hand-made rooms below: W is a wall, N is an open side towards a cell of the
// same room.
constexpr std::int32_t W = 1;
constexpr std::int32_t N = 0;

// Gives nothing when the rooms could not be laid out, so callers test the result before using it.
std::optional<LevelMaster> Generate(std::uint32_t seed, int blockCount) {
    GeneratorRandom random(seed);
    return StageGeneratorV2(random).Generate(blockCount);
}

// Counts entries, not squares: a square cut into two halves that both belong to rooms counts
// twice.
std::size_t CellCount(const LevelMaster& level) {
    std::size_t count = 0;
    for (const BlockMaster& block : *level.Blocks)
        count += block.Cells->size();
    return count;
}

class StageGeneratorV2Tests : public GeneratorFixture {};

// The generator's own limits may be logged; nothing else may go wrong.
void ExpectOnlyLimits(const std::vector<std::string>& logged) {
    // The whole line has to match, so a limit logged with other words fails here too.
    for (const std::string& line : logged)
        EXPECT_TRUE(line == "GetRandomPath failed." || line == "Fix Duplicate InDoor failed." ||
                    line == "AttachDoors failed. No space to create EntranceInside.")
            << line;
}

TEST_F(StageGeneratorV2Tests, EveryStageIsBuiltWithItsRoomsWholeAndAtTheirSolution) {
    int offOrigin = 0;
    int halves = 0;
    for (std::uint32_t seed = 1; seed <= 160; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Goes through 1 to 12 rooms: seed 11 asks for 12 and seed 12 for 1 again.
        const int count = 1 + static_cast<int>(seed % 12);
        std::optional<LevelMaster> level = Generate(seed, count);
        // Taken for each seed, before the level is looked at, so a run that gave up is still
        // checked for its reason and its lines don't count against the next seed.
        ExpectOnlyLimits(TakeErrors());
        if (!level)
            continue; // the partition gave up, as logged
        ASSERT_FALSE(level->Blocks->empty());
        offOrigin += StageEdit::LevelOrigin(*level) != Game::Coordinate(0, 0);
        for (const BlockMaster& block : *level->Blocks) {
            EXPECT_TRUE(IsInOnePiece(block));
            for (const BlockCellMaster& c : *block.Cells) {
                EXPECT_TRUE(c.I >= 0 && c.I < 8 && c.J >= 0 && c.J < 8);
                halves += c.Diagonal != 0;
            }
        }
        ExpectSoundRecord(*level);
        ExpectPlayableAtSolution(*level);
    }
    // These totals keep the loop honest: if no stage was off the origin or had a cut cell, the
    // checks above would pass without covering those cases.
    EXPECT_GT(offOrigin, 40) << "most raw stages need the shift to the origin";
    EXPECT_GT(halves, 40) << "the diagonal step cuts cells";
}

TEST_F(StageGeneratorV2Tests, TheSameSeedGivesTheSameBytes) {
    for (std::uint32_t seed : {3u, 77u, 4096u}) {
        const auto a = Generate(seed, 10);
        const auto b = Generate(seed, 10);
        // The chosen seeds must all give a stage; otherwise two empty results would compare as
        // equal.
        ASSERT_TRUE(a && b);
        EXPECT_EQ(Game::Master::Encode(*a), Game::Master::Encode(*b));
        const auto other = Generate(seed + 1, 10);
        ASSERT_TRUE(other);
        EXPECT_NE(Game::Master::Encode(*a), Game::Master::Encode(*other));
    }
    TakeErrors();
}

TEST_F(StageGeneratorV2Tests, RoomsArePlacedSideBySideWithWallsOutsideAndNoneWithin) {
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        GeneratorRandom random(seed);
        // Only the layout step runs, so every side is still a plain wall or open. Doors and cuts
        // would bring in other values.
        const auto level = StageGeneratorV2(random).GenerateBlocks(8);
        ASSERT_TRUE(level);
        std::set<std::pair<int, int>> taken;
        for (std::size_t k = 0; k < level->Blocks->size(); ++k) {
            const auto& cells = *(*level->Blocks)[k].Cells;
            auto own = [&](Game::Coordinate c) {
                return std::any_of(cells.begin(), cells.end(),
                                   [&](const BlockCellMaster& x) { return Game::Coordinate(x.I, x.J) == c; });
            };
            // The first room has no earlier one to touch.
            bool touchesEarlier = k == 0;
            for (const BlockCellMaster& c : cells) {
                EXPECT_TRUE(c.I >= 0 && c.I < 8 && c.J >= 0 && c.J < 8);
                EXPECT_TRUE(taken.insert({c.I, c.J}).second) << "rooms overlap";
                for (D dir : Game::DirectionUtils::Directions) {
                    const Game::Coordinate n = Game::Coordinate(c.I, c.J).GetNeighbor(dir);
                    EXPECT_EQ(SideOf(c, dir), own(n) ? N : W);
                    // The set already holds cells of this room, so own(n) has to be ruled out
                    // first. What is left in it belongs to earlier rooms.
                    touchesEarlier = touchesEarlier || (!own(n) && taken.count({n.I(), n.J()}));
                }
            }
            EXPECT_TRUE(touchesEarlier) << "room " << k << " stands apart";
            EXPECT_TRUE(IsInOnePiece((*level->Blocks)[k]));
        }
    }
}

TEST_F(StageGeneratorV2Tests, NoRoomsGiveAnEmptyStageOneGivesOneAndTooManyStopWithTheReason) {
    GeneratorRandom random(5);
    // One generator serves all three counts in turn, so the single room asked for last also shows
    // that nothing is carried over between calls.
    StageGeneratorV2 generator(random);
    for (int count : {0, -3}) {
        const auto empty = generator.GenerateBlocks(count);
        ASSERT_TRUE(empty);
        EXPECT_TRUE(empty->Blocks->empty());
    }
    const auto one = generator.GenerateBlocks(1);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->Blocks->size(), 1u);
    // Far more rooms than fit: the partition stops, saying why, with the rooms so far or with nothing.
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        GeneratorRandom crowded(seed);
        const auto level = StageGeneratorV2(crowded).GenerateBlocks(40);
        const auto logged = TakeErrors();
        // Exactly one line is logged whether or not a level comes back, and the result tells
        // which: rooms so far when no free place is left beside them, nothing when the placement
        // failed.
        ASSERT_EQ(logged.size(), 1u);
        if (level)
            EXPECT_EQ(logged[0], "No adjacent positions available.");
        else
            EXPECT_EQ(logged[0], "Block placement failed.");
    }
}

TEST_F(StageGeneratorV2Tests, ARoomAloneGetsItsEntranceOnTheOutlineAndAnEmptyLevelNone) {
    GeneratorRandom random(11);
    StageGeneratorV2 generator(random);
    // A 3 x 1 hall: it has two cells side by side on every side.
    LevelMaster hall;
    hall.Blocks->push_back(RoomOf({{.I = 0, .J = 0, .Up = W, .Right = N, .Down = W, .Left = W},
                                   {.I = 1, .J = 0, .Up = W, .Right = N, .Down = W, .Left = N},
                                   {.I = 2, .J = 0, .Up = W, .Right = W, .Down = W, .Left = N}}));
    generator.AttachDoors(hall);
    int entranceL = 0;
    int entranceR = 0;
    for (const BlockCellMaster& c : *(*hall.Blocks)[0].Cells)
        for (D dir : Game::DirectionUtils::Directions) {
            // Adds 1 for each matching side, so the totals cover all twelve sides of the hall.
            entranceL += SideOf(c, dir) == static_cast<int>(S::EntranceInsideL);
            entranceR += SideOf(c, dir) == static_cast<int>(S::EntranceInsideR);
            // A door needs a second room to lead to, and the hall has none.
            EXPECT_NE(SideOf(c, dir), static_cast<int>(S::DoorOutside));
        }
    // Exactly one of each: the entrance is a left and a right half.
    EXPECT_EQ(entranceL, 1);
    EXPECT_EQ(entranceR, 1);
    ExpectSoundRecord(hall);

    LevelMaster empty;
    generator.AttachDoors(empty);
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"AttachDoors failed. No space to create EntranceInside."});
    // Failing must leave the level as it was, with no half-made entrance in it.
    EXPECT_EQ(empty, LevelMaster{});
}

TEST_F(StageGeneratorV2Tests, PartitionDoorsAtFullChanceReplaceEveryDoorFromBothSides) {
    GeneratorRandom random(21);
    StageGeneratorV2 generator(random);
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        // Each stage is built from its own seed, while the replacing generator above keeps one
        // random source through all twenty.
        GeneratorRandom source(seed);
        StageGeneratorV2 stages(source);
        auto level = stages.GenerateBlocks(6);
        ASSERT_TRUE(level);
        stages.AttachDoors(*level);
        // Has to follow AttachDoors, since it swaps doors that are already there. At chance 1.0
        // none may be left, neither the outside value in one cell nor the inside value in the
        // other.
        generator.ReplaceSeparateDoor(*level, 1.0f);
        for (const BlockMaster& block : *level->Blocks)
            for (const BlockCellMaster& c : *block.Cells)
                for (D dir : Game::DirectionUtils::Directions) {
                    EXPECT_NE(SideOf(c, dir), static_cast<int>(S::DoorOutside));
                    EXPECT_NE(SideOf(c, dir), static_cast<int>(S::DoorInside));
                }
        ExpectSoundRecord(*level);
    }
    // AttachDoors may have logged a limit, which doesn't matter in this test, so the lines are
    // dropped.
    TakeErrors();
}

// Reserves room for the halves a cut adds, so that the snapshot's pointers stay valid, and takes the snapshot.
std::vector<BlockCellMaster*> Snapshot(LevelMaster& level) {
    std::vector<BlockCellMaster*> cells;
    for (BlockMaster& block : *level.Blocks) {
        // Must come before the pointers are taken, as reserving can move the cells. The pointers
        // then hold until a room grows past eight cells; the rooms here start with two and get one
        // more at most.
        block.Cells->reserve(8);
        for (BlockCellMaster& c : *block.Cells)
            cells.push_back(&c);
    }
    return cells;
}

// Rooms A (two cells in a row) and B (a column to their right). B's lower cell was cut earlier and its lower-left
// half went to A through A's right cell X. Whatever diagonal X takes, its cut-away half faces that joined half, so
// cutting X would leave the half cut off from A: X must stay whole.
TEST_F(StageGeneratorV2Tests, ACellStaysWholeWhenItsCutWouldCutOffAHalfThatJoinedThroughIt) {
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        LevelMaster level;
        level.Blocks->push_back(RoomOf({
            {.I = 0, .J = 0, .Up = W, .Right = N, .Down = W, .Left = W},
            {.I = 1, .J = 0, .Up = W, .Right = N, .Down = W, .Left = N},
        }));
        level.Blocks->push_back(RoomOf({
            {.I = 2, .J = 0, .Up = N, .Right = W, .Down = N, .Left = N, .Diagonal = 1},
            {.I = 2, .J = 1, .Up = W, .Right = W, .Down = N, .Left = W},
        }));
        const std::vector<BlockCellMaster*> snapshot = Snapshot(level);
        BlockMaster& a = (*level.Blocks)[0];
        // Added after the snapshot, so the snapshot lists the four squares without this half. It
        // lies on the same square as B's lower cell, and its open Left side meets the open Right
        // side of X, its only link to A.
        a.Cells->push_back({.I = 2, .J = 0, .Up = N, .Right = N, .Down = W, .Left = N, .Diagonal = 3});
        ASSERT_TRUE(IsInOnePiece(a));

        GeneratorRandom random(seed);
        // Cell 1 of A is X. Several seeds are tried because the result must not depend on what is
        // drawn.
        StageGeneratorV2(random).ApplyDiagonal(a.Cells->at(1), a, snapshot, *level.Blocks);
        EXPECT_EQ(a.Cells->at(1).Diagonal, 0);
        // Refusing the cut must also leave the lists alone: no half added to A or B and none taken
        // away.
        EXPECT_EQ(a.Cells->size(), 3u);
        EXPECT_EQ((*level.Blocks)[1].Cells->size(), 2u);
        EXPECT_TRUE(IsInOnePiece(a));
    }
}

// The cut itself: a room's end cell keeps the half towards its room; the half facing the outline belongs to no
// room, and one facing another room joins it, opened towards it.
TEST_F(StageGeneratorV2Tests, ACutHandsTheOtherHalfToTheNeighbourOrToNoRoom) {
    struct Case {
        bool neighbourBelow;
    };
    for (const Case& test : {Case{false}, Case{true}})
        for (std::uint32_t seed = 1; seed <= 12; ++seed) {
            LevelMaster level;
            level.Blocks->push_back(RoomOf({
                {.I = 0, .J = 1, .Up = W, .Right = N, .Down = W, .Left = W},
                {.I = 1, .J = 1, .Up = W, .Right = W, .Down = W, .Left = N},
            }));
            if (test.neighbourBelow)
                level.Blocks->push_back(RoomOf({
                    {.I = 0, .J = 0, .Up = W, .Right = N, .Down = W, .Left = W},
                    {.I = 1, .J = 0, .Up = W, .Right = W, .Down = W, .Left = N},
                }));
            const std::vector<BlockCellMaster*> snapshot = Snapshot(level);
            // Taken after Snapshot, whose reserve could otherwise move the cells and leave this
            // reference dangling.
            BlockCellMaster& end = (*level.Blocks)[0].Cells->at(1);
            GeneratorRandom random(seed);
            StageGeneratorV2(random).ApplyDiagonal(end, (*level.Blocks)[0], snapshot, *level.Blocks);
            // The end cell is open only to the left, so just the two diagonals whose kept half
            // includes the left side are allowed.
            ASSERT_TRUE(end.Diagonal == static_cast<int>(Game::Diagonal::DL) ||
                        end.Diagonal == static_cast<int>(Game::Diagonal::LU));
            EXPECT_EQ(end.Left, N);
            // Keeping the left and upper sides cuts away the half with the lower side, which faces
            // the room below if there is one. With the other diagonal the lost half faces up and
            // right, where there is no room in either case.
            const bool halfFacesBelow = end.Diagonal == static_cast<int>(Game::Diagonal::LU);
            const std::size_t joined = test.neighbourBelow && halfFacesBelow ? 1 : 0;
            // Without a neighbour the count stays 2, since a half that belongs to no room is not
            // recorded. With one it is 4, or 5 when the lower half joins it.
            EXPECT_EQ(CellCount(level), (test.neighbourBelow ? 4u : 2u) + joined);
            if (joined) {
                // The shared side has to open in both records: Up in the neighbour's cell (1, 0),
                // and Down in the joined half, which is added at the end of its list.
                EXPECT_EQ((*level.Blocks)[1].Cells->at(1).Up, N);
                EXPECT_EQ((*level.Blocks)[1].Cells->back().Down, N);
            }
            for (const BlockMaster& block : *level.Blocks)
                EXPECT_TRUE(IsInOnePiece(block));
        }
}

} // namespace
} // namespace Testing
