/*
 * Turns directions by arithmetic on their values, modulo 4, which works because they are numbered
 * clockwise from 0.
 */
#include "data/grid/Direction.h"

#include <stdexcept>
#include <string>

namespace Game::DirectionUtils {
namespace {

int Checked(Direction dir) {
    const int value = static_cast<int>(dir);
    if (value < 0 || value > 3)
        throw std::out_of_range("dir: " + std::to_string(value) + " is not a direction");
    return value;
}

} // namespace

Direction GetOppositeDirection(Direction dir) { return static_cast<Direction>((Checked(dir) + 2) % 4); }

Direction GetRightRotatedDirection(Direction dir, int rotateCount) {
    // The remainder of a negative count is negative, down to -3, so 4 is added before the last
    // modulo. Right turned by -5 gives 1 - 1 + 4 = 4, hence Up.
    return static_cast<Direction>((static_cast<int>(dir) + rotateCount % 4 + 4) % 4);
}

Direction Counterclockwise(Direction dir) {
    const int value = static_cast<int>(dir) - 1;
    return value < 0 ? Direction::Left : static_cast<Direction>(value);
}

std::string_view Name(Direction dir) {
    static constexpr std::string_view names[] = {"Up", "Right", "Down", "Left"};
    const int value = static_cast<int>(dir);
    return (value >= 0 && value < 4) ? names[value] : std::string_view("?");
}

} // namespace Game::DirectionUtils
