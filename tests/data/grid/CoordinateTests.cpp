/*
 * Pins the conventions of the grid: up is y plus one, right is x plus one, and positive turns go
 * clockwise. Neighbours, directions between cells, rotation and the hash of a cell side are
 * checked against these, with values outside the Direction enum as failing input.
 */
#include "data/grid/Coordinate.h"

#include <gtest/gtest.h>
#include <unordered_set>

namespace {

using Game::Coordinate;
using Game::CoordinateD;
using Game::Direction;
namespace DirectionUtils = Game::DirectionUtils;

TEST(Coordinate, NeighboursOnEachHandAndDirectionsBetweenCells) {
    const Coordinate c(2, 5);
    EXPECT_EQ(c.GetLeftNeighbor(Direction::Up), Coordinate(1, 5));
    // Facing right along x, the right hand points to lower y, so (2, 5) gives (2, 4).
    EXPECT_EQ(c.GetRightNeighbor(Direction::Right), Coordinate(2, 4));
    EXPECT_EQ(c.GetLeftNeighbor(Direction::Down), Coordinate(3, 5));
    EXPECT_EQ(c.GetRightNeighbor(Direction::Left), Coordinate(2, 6));

    const Coordinate from(1, 1);
    // An answer comes back even without a clear direction: the cell itself gives Down and this
    // diagonal gives Up. Cells need not touch, as (1, 7) shows.
    EXPECT_EQ(from.CalcDirection({1, 1}), Direction::Down);
    EXPECT_EQ(from.CalcDirection({2, 2}), Direction::Up);
    EXPECT_EQ(from.CalcDirection({0, 1}), Direction::Left);
    EXPECT_EQ(from.CalcDirection({1, 7}), Direction::Up);
    EXPECT_FALSE(from.IsNeighbor(from));
    EXPECT_FALSE(from.IsNeighbor({2, 2}));
    EXPECT_TRUE(from.IsNeighbor({1, 0}));

    EXPECT_EQ(Coordinate::Get(3, 4) + Coordinate::Get(-3, -4), Coordinate::Get(0, 0));
    EXPECT_EQ(Coordinate(3, -1).ToString(), "(3, -1)");
    // GetNeighbor throws on an unknown direction, while GetLeftNeighbor hands back the cell
    // itself.
    EXPECT_THROW((void)c.GetNeighbor(static_cast<Direction>(4)), std::out_of_range);
    EXPECT_EQ(c.GetLeftNeighbor(static_cast<Direction>(9)), c);
}

TEST(Direction, TurnsByAnyCountAndOpposites) {
    EXPECT_EQ(DirectionUtils::GetRightRotatedDirection(Direction::Left, 1), Direction::Up);
    EXPECT_EQ(DirectionUtils::GetRightRotatedDirection(Direction::Up, -1), Direction::Left);
    // Counts wrap at four: 6 comes to two right turns and -7 to one.
    EXPECT_EQ(DirectionUtils::GetRightRotatedDirection(Direction::Right, 6), Direction::Left);
    EXPECT_EQ(DirectionUtils::GetRightRotatedDirection(Direction::Down, -7), Direction::Left);
    EXPECT_EQ(DirectionUtils::Counterclockwise(Direction::Up), Direction::Left);
    EXPECT_EQ(DirectionUtils::GetOppositeDirection(Direction::Right), Direction::Left);
    EXPECT_THROW((void)DirectionUtils::GetOppositeDirection(static_cast<Direction>(-1)), std::out_of_range);
}

TEST(CoordinateD, SidesOfOneCellShareAHashButDiffer) {
    const CoordinateD up(1, 2, Direction::Up);
    const CoordinateD left(1, 2, Direction::Left);
    // The two sides hash alike, so equality has to keep them apart. The set below ends with 2
    // entries because its first and last are equal.
    EXPECT_EQ(std::hash<CoordinateD>()(up), std::hash<CoordinateD>()(left));
    EXPECT_NE(up, left);
    EXPECT_EQ(left.ToString(), "(1, 2, Left)");
    EXPECT_EQ(static_cast<Coordinate>(left), Coordinate(1, 2));
    const std::unordered_set<CoordinateD> sides = {up, left, CoordinateD::Get(Coordinate(1, 2), Direction::Up)};
    EXPECT_EQ(sides.size(), 2u);
}

} // namespace
