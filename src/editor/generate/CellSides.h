#pragma once
// Small reads and writes of level-record cells that every generator step and the editor share.
// Misuse: Side() with a value outside the four directions throws std::out_of_range.
#include "data/grid/CellVocabulary.h"
#include "data/grid/Coordinate.h"
#include "data/master/LevelMaster.h"

#include <optional>
#include <vector>

namespace StageEdit::CellSides {

// The side code of a cell towards dir.
std::int32_t& Side(Game::Master::BlockCellMaster& cell, Game::Direction dir);
std::int32_t Side(const Game::Master::BlockCellMaster& cell, Game::Direction dir);

inline Game::Coordinate CoordinateOf(const Game::Master::BlockCellMaster& cell) { return {cell.I, cell.J}; }

// Grows a least corner (the smallest I and the smallest J seen so far; none before the first square) by a square.
void Widen(std::optional<Game::Coordinate>& least, Game::Coordinate square);
// The least corner of the cells; none for no cells.
std::optional<Game::Coordinate> LeastCorner(const std::vector<Game::Master::BlockCellMaster>& cells);

// The cells of a record's rooms, rooms in order and cells in order.
std::vector<Game::Master::BlockCellMaster*> AllCells(Game::Master::LevelMaster& level);

// The first of the cells standing on the square, or null.
Game::Master::BlockCellMaster* FirstAt(const std::vector<Game::Master::BlockCellMaster*>& cells, Game::Coordinate at);

// Whether the room holds this very cell.
bool Holds(const Game::Master::BlockMaster& block, const Game::Master::BlockCellMaster* cell);

} // namespace StageEdit::CellSides
