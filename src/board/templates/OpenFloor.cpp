#include "board/templates/OpenFloor.h"

#include "board/Block.h"

#include <algorithm>
#include <cmath>

namespace Game {
namespace {

constexpr float Step = 0.05f;         // of Extent, in cells
constexpr float SocketRadius = 0.62f; // an inside door's socket, in cells

glm::vec2 Flat(glm::vec3 v) { return {v.x, v.z}; }

// The corner a half or rounded floor leans to, as a vector of the world's x and z.
glm::vec2 CornerOf(int cornerIndex) {
    constexpr glm::vec2 corners[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}}; // UR, RD, DL, LU
    return corners[cornerIndex];
}

bool HasSideWall(const BlockCell& c, Direction side) {
    return c.HasWall(side) || c.HasDoorOutside(side) || c.HasDoorInside(side) || c.HasDoorPartition(side) ||
           c.HasEntranceInsideL(side) || c.HasEntranceInsideR(side);
}

} // namespace

glm::vec2 OpenFloor::Turned(glm::vec2 p, Direction side) {
    for (int k = 0; k < static_cast<int>(side); ++k)
        p = {p.y, -p.x};
    return p;
}

OpenFloor::OpenFloor(const Block& block) {
    _cell = block.Transform().LossyScale().x;
    if (block.BlockCells().empty() || _cell <= 0)
        return;
    _origin = Flat(block.BlockCells().front()->Position());
    for (const BlockCell* c : block.BlockCells()) {
        const glm::vec2 centre = Local(Flat(c->Position()));
        _cells.push_back({centre, c->GetDiagonal(), c->GetRound()});
        for (Direction side : DirectionUtils::Directions) {
            // An inside door's socket on the Up side is the quarter disc hinged at (0.3, 0.5) that sweeps into the
            // room.
            if (c->HasDoorInside(side))
                _holes.push_back(
                    {centre + Turned({0.3f, 0.5f}, side), SocketRadius, Turned({-1, 0}, side), Turned({0, -1}, side)});
            // Walls inside the room's outline (a cut corner's own sides) close the floor too.
            if (HasSideWall(*c, side))
                _walls.push_back({centre + Turned({-0.5f, 0.5f}, side), centre + Turned({0.5f, 0.5f}, side)});
        }
    }
}

bool OpenFloor::Open(glm::vec2 p) const {
    for (const Hole& hole : _holes)
        if (hole.Covers(p))
            return false;
    for (const Wall& wall : _walls)
        if (wall.Near(p))
            return false;
    return std::any_of(_cells.begin(), _cells.end(), [p](const Cell& c) { return Covers(c, p); });
}

float OpenFloor::Extent(glm::vec2 p, glm::vec2 direction) const {
    float t = 0;
    while (t < Reach && Open(p + (t + Step) * direction))
        t += Step;
    // Halving the last step finds the edge of a narrow strip, beside a socket say, that whole steps would miss.
    for (float half = Step / 2; half > Step / 16 && t < Reach; half /= 2)
        if (Open(p + (t + half) * direction))
            t += half;
    return t;
}

bool OpenFloor::Hole::Covers(glm::vec2 p) const {
    const glm::vec2 d = p - centre;
    constexpr float pad = -0.05f;
    return glm::length(d) < radius && glm::dot(d, a) >= pad && glm::dot(d, b) >= pad;
}

bool OpenFloor::Wall::Near(glm::vec2 p) const {
    const glm::vec2 ab = b - a;
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::distance(p, a + t * ab) < WallHalf;
}

bool OpenFloor::Covers(const Cell& c, glm::vec2 p) {
    const glm::vec2 d = p - c.centre;
    if (std::abs(d.x) > 0.501f || std::abs(d.y) > 0.501f)
        return false;
    // Clear of the wall along the cut edge or the curve.
    if (c.diagonal != Diagonal::None)
        return glm::dot(d, glm::normalize(CornerOf(static_cast<int>(c.diagonal) - 1))) >= WallHalf;
    if (c.round != Round::None)
        return glm::distance(d, 0.5f * CornerOf(static_cast<int>(c.round) - 1)) <= 1.0f - WallHalf;
    return true;
}

} // namespace Game
