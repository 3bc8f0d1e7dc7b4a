/*
 * Holds the table of shapes and answers two questions about a list of cells: which sides lie on
 * its edge, and where its middle is. The functions keep no state beyond the table, which is built
 * on first use.
 */
#include "debug/capture/BlockShapes.h"

#include <algorithm>

namespace Game::Dev::BlockShapes {

const std::vector<BlockShape>& BuiltIn() {
    static const std::vector<BlockShape> shapes = {
        {"1", {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}},
        {"2", {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
        {"3", {{0, 0}, {1, 0}}},
        {"4", {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
        {"5", {{0, 0}, {0, 1}}},
        {"6", {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}}},
        {"7", {{0, 0}, {1, 0}, {2, 0}}},
        {"8", {{0, 0}, {0, 1}}},
        {"9", {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}},
        {"10", {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
        {"11", {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
        {"12", {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
        {"13", {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
    };
    return shapes;
}

std::array<bool, 4> OutlineSides(Coordinate cell, const std::vector<Coordinate>& shape) {
    std::array<bool, 4> sides{};
    // A side carries a line when the neighbour that way is not in the list; the order of the cells
    // does not matter.
    for (Direction dir : DirectionUtils::Directions)
        sides[static_cast<int>(dir)] = std::ranges::find(shape, cell.GetNeighbor(dir)) == shape.end();
    return sides;
}

glm::vec3 Center(const std::vector<Coordinate>& shape) {
    // The shape must have at least one cell, as minmax has no result for an empty range. It yields
    // whole cells, hence minI.I() below. Shape "1" spans I 0 to 2 and J 0 to 1, so its centre is
    // (1, 0, 0.5).
    const auto [minI, maxI] = std::ranges::minmax(shape, {}, &Coordinate::I);
    const auto [minJ, maxJ] = std::ranges::minmax(shape, {}, &Coordinate::J);
    return {static_cast<float>(minI.I() + maxI.I()) * 0.5f, 0, static_cast<float>(minJ.J() + maxJ.J()) * 0.5f};
}

} // namespace Game::Dev::BlockShapes
