/*
 * Cuts a rectangle into rooms by growing each from a random free square until no square is free.
 * The two maps hold a fully walled cell and a taken flag for each square; a finished room marks
 * its squares, opens the walls between its own cells and copies them into a block. All draws come
 * from the shared source, so changing their number or order changes the stage for a seed.
 */
#include "editor/generate/StageGenerator.h"

#include "data/grid/CellVocabulary.h"
#include "editor/generate/CellSides.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>

namespace StageEdit {
namespace {

using namespace Game::Master;
using Game::Coordinate;
using Game::Direction;

// Squares in creation order: I ascending, then J ascending.
struct ByColumn {
    // This order fixes which square a drawn index means.
    bool operator()(Coordinate a, Coordinate b) const { return a.I() != b.I() ? a.I() < b.I() : a.J() < b.J(); }
};

bool Contains(const std::vector<Coordinate>& list, Coordinate c) {
    return std::find(list.begin(), list.end(), c) != list.end();
}

} // namespace

LevelMaster StageGenerator::Generate(int iSize, int jSize, int blockSizeMin, int blockSizeMax) {
    if (blockSizeMax < blockSizeMin)
        throw std::invalid_argument("blockSizeMax " + std::to_string(blockSizeMax) + " is below blockSizeMin " +
                                    std::to_string(blockSizeMin));
    const auto wall = static_cast<std::int32_t>(Game::SideType::Wall);
    std::map<Coordinate, BlockCellMaster, ByColumn> cellMap;
    std::map<Coordinate, bool, ByColumn> used;
    for (int i = 0; i < iSize; ++i)
        for (int j = 0; j < jSize; ++j) {
            cellMap[{i, j}] = {.I = i, .J = j, .Up = wall, .Right = wall, .Down = wall, .Left = wall};
            used[{i, j}] = false;
        }
    auto isFree = [&](Coordinate c) {
        const auto it = used.find(c);
        return it != used.end() && !it->second;
    };

    LevelMaster level;
    // Ends because each round takes at least its start square.
    for (;;) {
        std::vector<Coordinate> free;
        for (const auto& [c, taken] : used)
            if (!taken)
                free.push_back(c);
        if (free.empty())
            break;
        std::vector<Coordinate> cells = {_random.Pick(free)};
        Coordinate growth = cells.front();
        // The upper bound is exclusive, hence the + 1: sizes 2 and 4 give 2, 3 or 4.
        const int target = _random.Range(blockSizeMin, blockSizeMax + 1);
        while (static_cast<int>(cells.size()) < target) {
            std::vector<Direction> possible;
            for (Direction dir : Game::DirectionUtils::Directions) {
                const Coordinate next = growth.GetNeighbor(dir);
                // Squares are marked as used only after growth, so the room's own cells need a
                // separate check.
                if (isFree(next) && !Contains(cells, next))
                    possible.push_back(dir);
            }
            // Growth stops when the drawn cell is hemmed in, even if another cell of the room has
            // space.
            if (possible.empty())
                break;
            cells.push_back(growth.GetNeighbor(_random.Pick(possible)));
            growth = _random.Pick(cells);
        }

        BlockMaster block;
        for (Coordinate c : cells) {
            used[c] = true;
            BlockCellMaster& cell = cellMap[c];
            for (Direction dir : Game::DirectionUtils::Directions)
                if (Contains(cells, c.GetNeighbor(dir)))
                    CellSides::Side(cell, dir) = static_cast<std::int32_t>(Game::SideType::None);
            // Stores a copy, so the walls have to be opened first.
            Filled(block.Cells).push_back(cell);
        }
        // A room that could not grow to the smallest size is dropped; its squares stay used and leave a hole.
        if (static_cast<int>(Filled(block.Cells).size()) >= blockSizeMin)
            Filled(level.Blocks).push_back(std::move(block));
    }
    return level;
}

} // namespace StageEdit
