#pragma once
// Coordinate: a grid cell (I, J); I grows to the right (world +x), J upward on the board (world +z).
// A small value: equal pairs are equal and interchangeable, so it can be kept in lists and maps freely and costs no
// allocation in the drag loop. Where a cell may have no coordinate, use std::optional<Coordinate>.
#include "data/grid/Direction.h"

#include <cstddef>
#include <functional>
#include <string>

namespace Game {

class Coordinate {
public:
    constexpr Coordinate() = default;
    constexpr Coordinate(int i, int j) : _i(i), _j(j) {}
    static constexpr Coordinate Get(int i, int j) { return {i, j}; }

    constexpr int I() const { return _i; }
    constexpr int J() const { return _j; }

    friend constexpr bool operator==(Coordinate a, Coordinate b) = default;
    friend constexpr Coordinate operator+(Coordinate a, Coordinate b) { return {a._i + b._i, a._j + b._j}; }
    friend constexpr Coordinate operator-(Coordinate a, Coordinate b) { return {a._i - b._i, a._j - b._j}; }

    // One step in dir; throws std::out_of_range naming "dir" for a value outside the four.
    Coordinate GetNeighbor(Direction dir) const;
    // The neighbour on the left (right) hand of someone standing here facing dir; itself for a bad dir.
    Coordinate GetLeftNeighbor(Direction dir) const;
    Coordinate GetRightNeighbor(Direction dir) const;
    // Orthogonally adjacent; a cell is not its own neighbour.
    bool IsNeighbor(Coordinate other) const;
    // Towards other along a row or column; Up when they share neither, Down when they are equal.
    Direction CalcDirection(Coordinate other) const;

    // "(3, -1)"
    std::string ToString() const;

private:
    int _i = 0;
    int _j = 0;
};

// One side of one cell.
class CoordinateD {
public:
    constexpr CoordinateD() = default;
    constexpr CoordinateD(int i, int j, Game::Direction d) : _i(i), _j(j), _d(d) {}
    static constexpr CoordinateD Get(int i, int j, Game::Direction d) { return {i, j, d}; }
    static constexpr CoordinateD Get(Coordinate c, Game::Direction d) { return {c.I(), c.J(), d}; }

    constexpr int I() const { return _i; }
    constexpr int J() const { return _j; }
    constexpr Game::Direction D() const { return _d; }
    constexpr Game::Direction Direction() const { return _d; }
    explicit constexpr operator Coordinate() const { return {_i, _j}; }

    friend constexpr bool operator==(CoordinateD a, CoordinateD b) = default;

    // "(1, 2, Left)"
    std::string ToString() const;

private:
    int _i = 0;
    int _j = 0;
    Game::Direction _d = Game::Direction::Up;
};

} // namespace Game

template <>
struct std::hash<Game::Coordinate> {
    std::size_t operator()(Game::Coordinate c) const noexcept {
        return std::hash<long long>()((static_cast<long long>(c.I()) << 32) ^ static_cast<unsigned>(c.J()));
    }
};

// The four sides of a cell share a hash and stay unequal.
template <>
struct std::hash<Game::CoordinateD> {
    std::size_t operator()(Game::CoordinateD c) const noexcept {
        return std::hash<Game::Coordinate>()(static_cast<Game::Coordinate>(c));
    }
};
