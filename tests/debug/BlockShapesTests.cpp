#include "debug/capture/BlockShapes.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using namespace Game;
using namespace Game::Dev;

// The outline as a set of unit edges: (cell, side) pairs normalised to positions of the edge's midpoint, doubled.
std::set<std::pair<int, int>> OutlineEdges(const std::vector<Coordinate>& shape) {
    std::set<std::pair<int, int>> edges;
    for (Coordinate cell : shape) {
        const std::array<bool, 4> sides = BlockShapes::OutlineSides(cell, shape);
        for (Direction dir : DirectionUtils::Directions)
            if (sides[static_cast<int>(dir)]) {
                const Coordinate next = cell.GetNeighbor(dir);
                edges.emplace(cell.I() + next.I(), cell.J() + next.J());
            }
    }
    return edges;
}

TEST(BlockShapes, AreTheThirteenNamedOneToThirteen) {
    const auto& shapes = BlockShapes::BuiltIn();
    ASSERT_EQ(shapes.size(), 13u);
    for (std::size_t k = 0; k < shapes.size(); ++k)
        EXPECT_EQ(shapes[k].Name, std::to_string(k + 1));
}

TEST(BlockShapes, OutlineOnlyTheOuterSides) {
    const auto& shapes = BlockShapes::BuiltIn();
    // The 3 x 3 square: twelve outer sides and none inside; the centre cell carries no line at all.
    EXPECT_EQ(OutlineEdges(shapes[8].Coordinates).size(), 12u);
    EXPECT_EQ(BlockShapes::OutlineSides({1, 1}, shapes[8].Coordinates), (std::array<bool, 4>{}));
    // A corner cell: lines below and on the left.
    EXPECT_EQ(BlockShapes::OutlineSides({0, 0}, shapes[8].Coordinates),
              (std::array<bool, 4>{false, false, true, true}));
    // The squares listed in other orders outline alike.
    const auto square = OutlineEdges(shapes[1].Coordinates);
    for (int k : {3, 9, 10, 11, 12})
        EXPECT_EQ(OutlineEdges(shapes[static_cast<std::size_t>(k)].Coordinates), square) << shapes[k].Name;
}

TEST(BlockShapes, CentreTheCameraOnTheShapesBox) {
    const auto& shapes = BlockShapes::BuiltIn();
    EXPECT_EQ(BlockShapes::Center(shapes[6].Coordinates), glm::vec3(1, 0, 0));
    EXPECT_EQ(BlockShapes::Center(shapes[5].Coordinates), glm::vec3(0.5f, 0, 1));
    EXPECT_EQ(BlockShapes::Center(shapes[8].Coordinates), glm::vec3(1, 0, 1));
}

} // namespace
