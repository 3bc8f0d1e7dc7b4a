#pragma once
// OpenFloor: where a room's floor lies open, as the world sees the room now, in units of one cell from its first
// cell: on its squares, cut corners and curves, clear of the walls along their sides, of the sockets of its inside
// doors, and of whatever holes are added (the badges standing on it).
// Misuse: keeping one after the room moved, turned or scaled; it is a snapshot, built anew for each measurement.
#include "data/grid/CellVocabulary.h"
#include "data/grid/Direction.h"

#include <glm/glm.hpp>
#include <vector>

namespace Game {

class Block;

class OpenFloor {
public:
    static constexpr float WallHalf = 0.07f; // half a wall's thickness, in cells
    static constexpr float Reach = 3.5f;     // the farthest Extent looks, in cells

    explicit OpenFloor(const Block& block);

    // A vector of a cell's Up side turned to the given side: each step turns a quarter clockwise seen from above.
    static glm::vec2 Turned(glm::vec2 p, Direction side);

    glm::vec2 Local(glm::vec2 world) const { return (world - _origin) / _cell; }
    glm::vec2 World(glm::vec2 local) const { return _origin + local * _cell; }
    // A disc of that radius (in cells) around a world point.
    void AddHole(glm::vec2 world, float radius) { _holes.push_back({Local(world), radius, {0, 0}, {0, 0}}); }

    bool Open(glm::vec2 p) const;
    // How far the floor stays open from p along a direction, up to Reach.
    float Extent(glm::vec2 p, glm::vec2 direction) const;

private:
    struct Cell {
        glm::vec2 centre;
        Diagonal diagonal;
        Round round;
    };
    // A disc, or the quarter of it on the sides the two directions point to (zero directions: the whole disc).
    struct Hole {
        glm::vec2 centre;
        float radius;
        glm::vec2 a;
        glm::vec2 b;
        bool Covers(glm::vec2 p) const;
    };
    struct Wall {
        glm::vec2 a;
        glm::vec2 b;
        bool Near(glm::vec2 p) const;
    };

    static bool Covers(const Cell& c, glm::vec2 p);

    float _cell = 1;
    glm::vec2 _origin{0};
    std::vector<Cell> _cells;
    std::vector<Hole> _holes;
    std::vector<Wall> _walls;
};

} // namespace Game
