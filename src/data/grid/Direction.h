#pragma once
// The four sides of a grid cell, clockwise seen from above. The values are stored in level records.
#include <array>
#include <string_view>

namespace Game {

enum class Direction : int { Up = 0, Right = 1, Down = 2, Left = 3 };

namespace DirectionUtils {

// The order in which every walk over a cell's sides goes.
inline constexpr std::array<Direction, 4> Directions = {Direction::Up, Direction::Right, Direction::Down,
                                                        Direction::Left};

// Throws std::out_of_range naming "dir" for a value outside the four.
Direction GetOppositeDirection(Direction dir);
// Turned clockwise by rotateCount quarter turns; negative counts turn anticlockwise.
Direction GetRightRotatedDirection(Direction dir, int rotateCount);
// One quarter turn anticlockwise.
Direction Counterclockwise(Direction dir);
std::string_view Name(Direction dir);

} // namespace DirectionUtils
} // namespace Game
