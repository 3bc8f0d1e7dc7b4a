#pragma once
// LevelTurn: a level record turned a quarter turn clockwise, seen from above. The play area turns about (3, 3), each
// decoy about the middle of its own quadrant (so it stays in it), an entrance about the centre its room turns about;
// sides, shapes, lock flags and entrance directions turn with them, a straight room's name swaps between lying along
// the rows and along the columns, and props are dropped. Coordinates are rounded halves to even; positions stay
// unrounded.
#include "data/grid/Coordinate.h"
#include "data/master/LevelMaster.h"

#include <utility>

namespace StageEdit::LevelTurn {

// (x, y) turned clockwise about (centerX, centerY).
std::pair<float, float> RotatePosition(float x, float y, int centerX, int centerY);
void RotateBlockOrFakeBlock(Game::Master::BlockMaster& block, Game::Coordinate center, bool isFake);
void Rotate90(Game::Master::LevelMaster& level);

} // namespace StageEdit::LevelTurn
