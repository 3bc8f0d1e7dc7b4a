#pragma once
// BlockShapes: the thirteen built-in block shapes the block screenshot tool draws, and the geometry of their
// outlines: which sides of a cell carry a line (those not shared with another cell of the shape) and the centre of
// the shape's box. "10" to "13" are the square of "2" and "4" listed in other cell orders; all outline alike.
#include "data/grid/Coordinate.h"

#include <array>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace Game::Dev {

struct BlockShape {
    std::string Name;
    std::vector<Coordinate> Coordinates;
};

namespace BlockShapes {

const std::vector<BlockShape>& BuiltIn();

// Per direction (Up, Right, Down, Left): whether the cell shows its line on that side.
std::array<bool, 4> OutlineSides(Coordinate cell, const std::vector<Coordinate>& shape);

// The centre of the box around the cells' positions (I, 0, J).
glm::vec3 Center(const std::vector<Coordinate>& shape);

} // namespace BlockShapes
} // namespace Game::Dev
