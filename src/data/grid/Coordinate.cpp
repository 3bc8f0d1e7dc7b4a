/*
 * Grid arithmetic on cells: a neighbour is the cell plus a unit step, and the sideways neighbours
 * first turn the direction, then take that step.
 */
#include "data/grid/Coordinate.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Game {
namespace {

constexpr Coordinate Step(Direction dir) {
    switch (dir) {
    case Direction::Up:
        return {0, 1};
    case Direction::Right:
        return {1, 0};
    case Direction::Down:
        return {0, -1};
    case Direction::Left:
        return {-1, 0};
    }
    // Reached when an integer outside 0 to 3 was cast to Direction.
    throw std::out_of_range("dir: " + std::to_string(static_cast<int>(dir)) + " is not a direction");
}

bool IsDirection(Direction dir) { return static_cast<int>(dir) >= 0 && static_cast<int>(dir) <= 3; }

} // namespace

Coordinate Coordinate::GetNeighbor(Direction dir) const { return *this + Step(dir); }

Coordinate Coordinate::GetLeftNeighbor(Direction dir) const {
    // The check comes before the turn because turning can make a bad value look valid: 4 would
    // become Left here, and Right in the right-hand version.
    return IsDirection(dir) ? GetNeighbor(DirectionUtils::Counterclockwise(dir)) : *this;
}

Coordinate Coordinate::GetRightNeighbor(Direction dir) const {
    return IsDirection(dir) ? GetNeighbor(DirectionUtils::GetRightRotatedDirection(dir, 1)) : *this;
}

bool Coordinate::IsNeighbor(Coordinate other) const {
    const int di = other._i - _i;
    const int dj = other._j - _j;
    return (di == 0 && (dj == 1 || dj == -1)) || (dj == 0 && (di == 1 || di == -1));
}

Direction Coordinate::CalcDirection(Coordinate other) const {
    // The shared column is tested first, which settles equal cells too. From (2, 3), the cell (2,
    // 7) is Up and (5, 3) is Right.
    if (other._i == _i)
        return other._j > _j ? Direction::Up : Direction::Down;
    if (other._j == _j)
        return other._i > _i ? Direction::Right : Direction::Left;
    return Direction::Up;
}

std::string Coordinate::ToString() const { return fmt::format("({}, {})", _i, _j); }

std::string CoordinateD::ToString() const { return fmt::format("({}, {}, {})", _i, _j, DirectionUtils::Name(_d)); }

} // namespace Game
