#pragma once
// Moves a level record so that its rooms start at (0, 0), as the grid requires before a stage is played or saved.
// The real rooms' cells move, and with them everything placed on them: name labels, gimmicks, entrances on their
// squares, grid locks and the props' squares (a prop's Position is its offset within
// its square and stays). Decoys keep their own quadrant and are not moved.
// Misuse: calling it on a record whose name or gimmick positions are relative to something else than the grid.
#include "data/grid/Coordinate.h"
#include "data/master/LevelMaster.h"

namespace StageEdit {

// The smallest I and the smallest J over the real rooms' cells; (0, 0) for a record without cells.
Game::Coordinate LevelOrigin(const Game::Master::LevelMaster& level);

// Shifts the record by minus LevelOrigin(level).
void ShiftToOrigin(Game::Master::LevelMaster& level);

} // namespace StageEdit
