#pragma once
// Generated stages on the board: a record is shifted to the origin, built by the game's builder and judged by the
// rule book with every room at its solution. Also the room checks the builder does not make: one piece per room,
// doors that meet, nothing outside the grid.
#include "board/BlockControlHelper.h"
#include "board/BoardFixture.h"
#include "board/StageBuilder.h"
#include "data/master/LevelMaster.h"
#include "editor/generate/LevelOrigin.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace Testing {

using Game::Master::BlockCellMaster;
using Game::Master::BlockMaster;
using Game::Master::LevelMaster;

inline BlockMaster RoomOf(std::vector<BlockCellMaster> cells) {
    BlockMaster block;
    block.Cells = std::move(cells);
    return block;
}

inline std::int32_t SideOf(const BlockCellMaster& c, D dir) {
    const std::int32_t sides[] = {c.Up, c.Right, c.Down, c.Left};
    return sides[static_cast<int>(dir)];
}

inline bool Fills(const BlockCellMaster& c, D dir) {
    return Game::BlockControlHelper::IsBlockCellFilled(dir, static_cast<Game::Diagonal>(c.Diagonal));
}

// Whether the room's cells make one piece: two cells join when their squares are side by side and both shapes
// reach the shared side.
inline bool IsInOnePiece(const BlockMaster& block) {
    const auto& cells = *block.Cells;
    if (cells.empty())
        return false;
    std::vector<bool> reached(cells.size(), false);
    std::vector<std::size_t> open = {0};
    reached[0] = true;
    while (!open.empty()) {
        const BlockCellMaster& a = cells[open.back()];
        open.pop_back();
        for (std::size_t k = 0; k < cells.size(); ++k) {
            const BlockCellMaster& b = cells[k];
            if (reached[k])
                continue;
            for (D dir : Game::DirectionUtils::Directions) {
                const Game::Coordinate next = Game::Coordinate(a.I, a.J).GetNeighbor(dir);
                if (next == Game::Coordinate(b.I, b.J) && Fills(a, dir) &&
                    Fills(b, Game::DirectionUtils::GetOppositeDirection(dir))) {
                    reached[k] = true;
                    open.push_back(k);
                }
            }
        }
    }
    return std::all_of(reached.begin(), reached.end(), [](bool r) { return r; });
}

// Every door faces its counterpart in another room (outside to inside, partition to partition); no door or inside
// entrance faces a cell of the level; no square holds more than two cells, and two only as complementary halves.
inline void ExpectSoundRecord(const LevelMaster& level) {
    std::map<std::pair<int, int>, std::vector<const BlockCellMaster*>> squares;
    for (const BlockMaster& block : *level.Blocks)
        for (const BlockCellMaster& c : *block.Cells)
            squares[{c.I, c.J}].push_back(&c);
    for (const auto& [at, cells] : squares) {
        ASSERT_LE(cells.size(), 2u);
        if (cells.size() == 2)
            EXPECT_EQ((cells[0]->Diagonal + 1) % 4 + 1, cells[1]->Diagonal)
                << "halves at " << at.first << "," << at.second;
    }
    for (const BlockMaster& block : *level.Blocks)
        for (const BlockCellMaster& c : *block.Cells) {
            EXPECT_EQ(c.Round, 0);
            for (D dir : Game::DirectionUtils::Directions) {
                const auto side = static_cast<S>(SideOf(c, dir));
                if (side == S::None || side == S::Wall)
                    continue;
                EXPECT_EQ(c.Diagonal, 0) << "a cut cell keeps no door";
                const Game::Coordinate n = Game::Coordinate(c.I, c.J).GetNeighbor(dir);
                const auto it = squares.find({n.I(), n.J()});
                const D back = Game::DirectionUtils::GetOppositeDirection(dir);
                if (side == S::EntranceInsideL || side == S::EntranceInsideR) {
                    EXPECT_EQ(it, squares.end()) << "an inside entrance opens onto the outline";
                    continue;
                }
                ASSERT_NE(it, squares.end()) << "a door on the outline";
                ASSERT_EQ(it->second.size(), 1u);
                const auto facing = static_cast<S>(SideOf(*it->second[0], back));
                const S wanted = side == S::DoorPartition ? S::DoorPartition
                                 : side == S::DoorInside  ? S::DoorOutside
                                                          : S::DoorInside;
                EXPECT_EQ(facing, wanted) << "door at " << c.I << "," << c.J;
            }
        }
}

class GeneratorFixture : public BoardFixture {
protected:
    // The errors a generator logged for its own limits; the builder and the rule book must log none.
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

    // Shifts, builds and judges: every room stands where its record says, and fits there with all the others.
    void ExpectPlayableAtSolution(LevelMaster level) {
        StageEdit::ShiftToOrigin(level);
        ASSERT_EQ(StageEdit::LevelOrigin(level), Game::Coordinate(0, 0));
        Game::Stage& stage = Game::StageBuilder::Build(level, "generated", false);
        const auto& built = stage.BlockCollection().Blocks();
        ASSERT_EQ(built.size(), level.Blocks->size());
        for (std::size_t k = 0; k < built.size(); ++k) {
            const auto& cells = *(*level.Blocks)[k].Cells;
            const auto& blockCells = built[k]->BlockCells();
            ASSERT_EQ(blockCells.size(), cells.size());
            for (std::size_t c = 0; c < cells.size(); ++c)
                EXPECT_EQ(stage.Grid().ConvertToCoordinate(blockCells[c]->Position()),
                          Game::Coordinate(cells[c].I, cells[c].J));
            EXPECT_EQ(stage.GetCorrectBaseCoord(*built[k]), Game::Coordinate(cells[0].I, cells[0].J));
        }
        for (Game::Block* block : built)
            block->SwitchFix(true, false);
        for (Game::Block* block : built) {
            block->PrepareRotate(); // lifts the room's claim on its squares without moving it
            const auto verdict =
                Game::BlockControlHelper::CanPut(*block, stage.Grid(), stage.BlockCollection(), stage.NoDoorMode());
            EXPECT_TRUE(verdict.Fits()) << verdict.errors.size() << " unmet sides, space " << verdict.hasSpace;
            block->SwitchFix(true, false);
        }
        EXPECT_TRUE(stage.IsAllFixed());
        stage.GameObject().Destroy();
        Frame();
    }
};

} // namespace Testing
