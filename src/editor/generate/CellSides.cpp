/*
 * Gives the generator steps one way to reach a cell's side by direction, to find the least corner
 * of a set of cells, and to look cells up by square or by identity. Lookups hand out pointers into
 * the level record itself, so writing through them changes the level.
 */
#include "editor/generate/CellSides.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace StageEdit::CellSides {

using namespace Game::Master;

namespace {

// One template serves both overloads: a const cell yields a const reference, a mutable one a
// reference that can be assigned.
template <typename Cell>
auto& SideOf(Cell& cell, Game::Direction dir) {
    switch (dir) {
    case Game::Direction::Up:
        return cell.Up;
    case Game::Direction::Right:
        return cell.Right;
    case Game::Direction::Down:
        return cell.Down;
    case Game::Direction::Left:
        return cell.Left;
    }
    throw std::out_of_range("dir: " + std::to_string(static_cast<int>(dir)) + " is not a direction");
}

} // namespace

std::int32_t& Side(BlockCellMaster& cell, Game::Direction dir) { return SideOf(cell, dir); }
std::int32_t Side(const BlockCellMaster& cell, Game::Direction dir) { return SideOf(cell, dir); }

void Widen(std::optional<Game::Coordinate>& least, Game::Coordinate square) {
    least = least ? Game::Coordinate{std::min(least->I(), square.I()), std::min(least->J(), square.J())} : square;
}

std::optional<Game::Coordinate> LeastCorner(const std::vector<BlockCellMaster>& cells) {
    std::optional<Game::Coordinate> least;
    for (const BlockCellMaster& cell : cells)
        Widen(least, CoordinateOf(cell));
    return least;
}

// The pointers stay valid only while the record's block and cell vectors are not resized or
// reordered.
std::vector<BlockCellMaster*> AllCells(LevelMaster& level) {
    std::vector<BlockCellMaster*> cells;
    if (!level.Blocks)
        return cells;
    for (BlockMaster& block : *level.Blocks)
        if (block.Cells)
            for (BlockCellMaster& cell : *block.Cells)
                cells.push_back(&cell);
    return cells;
}

BlockCellMaster* FirstAt(const std::vector<BlockCellMaster*>& cells, Game::Coordinate at) {
    for (BlockCellMaster* cell : cells)
        if (CoordinateOf(*cell) == at)
            return cell;
    return nullptr;
}

// Compares addresses, not coordinates: a copy of a cell, or another cell on the same square, does
// not count.
bool Holds(const BlockMaster& block, const BlockCellMaster* cell) {
    if (!block.Cells || !cell)
        return false;
    for (const BlockCellMaster& own : *block.Cells)
        if (&own == cell)
            return true;
    return false;
}

} // namespace StageEdit::CellSides
