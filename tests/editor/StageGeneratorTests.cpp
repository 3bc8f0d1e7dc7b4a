/*
 * Runs the rectangle generator over ranges of fixed seeds and checks the levels it returns, so a
 * failure can be repeated from its seed. Each seed makes a GeneratorRandom, which the generator
 * draws from. The level is then checked cell by cell for size, overlap and walls, and handed to
 * the fixture's check that it is playable at its solution. Other tests compare encoded bytes and
 * try the limits of the arguments.
 */
#include "GeneratorFixture.h"
#include "data/master/LevelMasterCodec.h"
#include "editor/generate/StageGenerator.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Testing {
namespace {

using StageEdit::GeneratorRandom;
using StageEdit::StageGenerator;

class StageGeneratorTests : public GeneratorFixture {};

TEST_F(StageGeneratorTests, RoomsFillTheRectangleWithWallsOutsideAndNoneWithin) {
    struct Case {
        int iSize, jSize, minSize, maxSize;
    };
    for (const Case& test : {Case{8, 8, 3, 6}, Case{5, 7, 2, 4}, Case{6, 6, 1, 1}, Case{4, 8, 4, 8}})
        for (std::uint32_t seed = 1; seed <= 25; ++seed) {
            SCOPED_TRACE(fmt::format("{}x{} {}-{} seed {}", test.iSize, test.jSize, test.minSize, test.maxSize, seed));
            GeneratorRandom random(seed);
            const LevelMaster level =
                StageGenerator(random).Generate(test.iSize, test.jSize, test.minSize, test.maxSize);
            ASSERT_FALSE(level.Blocks->empty());
            // Shared by all rooms of one level, so a failed insert means that a cell is listed
            // twice, in two rooms or in one.
            std::set<std::pair<int, int>> taken;
            for (const BlockMaster& block : *level.Blocks) {
                const auto& cells = *block.Cells;
                EXPECT_GE(static_cast<int>(cells.size()), test.minSize);
                EXPECT_LE(static_cast<int>(cells.size()), test.maxSize);
                EXPECT_TRUE(IsInOnePiece(block));
                for (const BlockCellMaster& c : cells) {
                    EXPECT_TRUE(c.I >= 0 && c.I < test.iSize && c.J >= 0 && c.J < test.jSize);
                    EXPECT_TRUE(taken.insert({c.I, c.J}).second) << "rooms overlap";
                    for (D dir : Game::DirectionUtils::Directions) {
                        const Game::Coordinate n = Game::Coordinate(c.I, c.J).GetNeighbor(dir);
                        const bool own = std::any_of(cells.begin(), cells.end(), [&](const BlockCellMaster& x) {
                            return Game::Coordinate(x.I, x.J) == n;
                        });
                        // A side is open exactly when the neighbour belongs to the same room.
                        // Between two rooms both cells carry the wall, and a hole or the rim
                        // counts as outside.
                        EXPECT_EQ(SideOf(c, dir), own ? 0 : 1);
                    }
                }
            }
            // Full cover is expected only here, where no room can be too small to keep: the 6 x 6
            // case must take 36 cells.
            if (test.minSize == 1)
                EXPECT_EQ(taken.size(), static_cast<std::size_t>(test.iSize * test.jSize)) << "rooms of one cover all";
            ExpectPlayableAtSolution(level);
        }
}

TEST_F(StageGeneratorTests, TheSameSeedGivesTheSameBytes) {
    auto make = [](std::uint32_t seed) {
        // A new random source for each call, because drawing from it changes its state.
        GeneratorRandom random(seed);
        return Game::Master::Encode(StageGenerator(random).Generate(8, 8, 2, 6));
    };
    EXPECT_EQ(make(9), make(9));
    EXPECT_NE(make(9), make(10));
}

TEST_F(StageGeneratorTests, AnEmptyRectangleHasNoRoomsAndAnEmptySizeRangeIsRefused) {
    GeneratorRandom random(1);
    StageGenerator generator(random);
    EXPECT_TRUE(generator.Generate(0, 5, 1, 3).Blocks->empty());
    EXPECT_TRUE(generator.Generate(5, -1, 1, 3).Blocks->empty());
    // Smallest size 3 with largest 2 is an error of the caller and throws, while a rectangle
    // without cells just gives no rooms.
    EXPECT_THROW(generator.Generate(4, 4, 3, 2), std::invalid_argument);
}

// Rooms that cannot grow to the smallest size are dropped and leave holes; somewhere that empties the first column
// or row, and only the shift puts the rest on the grid's origin.
TEST_F(StageGeneratorTests, DroppedRoomsLeaveHolesAndTheShiftMovesTheRestToTheOrigin) {
    int holed = 0;
    int offOrigin = 0;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        GeneratorRandom random(seed);
        // Rooms of exactly three cells: only three whole rooms fill the nine cells, so one dropped
        // room already leaves a hole.
        LevelMaster level = StageGenerator(random).Generate(3, 3, 3, 3);
        std::size_t cells = 0;
        for (const BlockMaster& block : *level.Blocks)
            cells += block.Cells->size();
        holed += cells < 9;
        // The empty check comes first, so the origin is asked only of a level that has cells.
        if (level.Blocks->empty() || StageEdit::LevelOrigin(level) == Game::Coordinate(0, 0))
            continue;
        ++offOrigin;
        ExpectPlayableAtSolution(level);
    }
    // Without these two counts the test could pass without having met a hole or a shifted level.
    EXPECT_GT(holed, 0);
    EXPECT_GT(offOrigin, 0);
}

} // namespace
} // namespace Testing
