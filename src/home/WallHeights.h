#pragma once
// WallHeights: the rule that decides how tall each wall piece and corner pillar of a house's rooms stands, so that
// from the home camera (looking from the front, a little from the left) no wall hides a room behind it.
// A Left or Up wall is short when the cell across it is covered by a room, medium when a room lies a little
// further that way, tall when none does; Right and Down walls, which face the camera, are always short. A pillar
// takes the tallest wall of its own cell that meets at its corner. Only the given blocks count as rooms.
// Contract: every block stands on the grid (its cells carry coordinates). Pure: nothing is changed.
#include "board/IBlock.h"
#include "data/grid/Coordinate.h"
#include "home/blocks/MyHouseBlock.h"
#include "home/rooms/MyHouseHeightSwitcher.h"

#include <set>
#include <tuple>
#include <vector>

namespace Game::WallHeights {

using Height = MyHouseHeightSwitcher::HeightType;
// A side of a grid cell: (i, j, side).
using WallKey = std::tuple<int, int, Direction>;

struct Piece {
    const MyHouseBlock* block = nullptr;
    Coordinate local; // the cell inside its block
    Direction side = Direction::Up;
    Height height = Height::Tall;
};

struct Plan {
    std::vector<Piece> walls;
    std::vector<Piece> pillars;
};

Plan Compute(const std::vector<MyHouseBlock*>& blocks, bool allowTall);

// Whether the pillar of side dir (on its corner with the side counterclockwise of it) joins a wall of the set.
bool PillarRequired(const std::set<WallKey>& allWalls, int i, int j, Direction dir);

// The first cell standing on coord, blocks in order and cells in block order; nullptr when none does.
template <typename T>
IBlockCell* GetBlockCell(const std::vector<T*>& blocks, Coordinate coord) {
    for (const T* block : blocks)
        for (IBlockCell* cell : block->IBlockCells())
            if (cell->Coordinate() == coord)
                return cell;
    return nullptr;
}

} // namespace Game::WallHeights
