/*
 * Turns a level record a quarter turn clockwise in place; about (3, 3), a point (x, y) goes to (y,
 * 6 - x). Rotate90 settles the centre of each entrance first, then moves rooms, entrances, grid
 * locks and decoys, handing each room or decoy to RotateBlockOrFakeBlock. Cells go through the
 * rounding overload of Turn and free positions through one that does not round, while TurnSides
 * and TurnShape bring the data within a cell along. Lists that are absent from the record stay
 * absent.
 */
#include "editor/LevelTurn.h"

#include "editor/Serializer.h"
#include "editor/generate/CellSides.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

#include <algorithm>
#include <fmt/format.h>

namespace StageEdit::LevelTurn {
namespace {

using Game::Coordinate;
namespace M = Game::Master;

using Center = glm::vec2;

// About (3, 3) the cells 0 to 6 map onto themselves: (0, 0) goes to (0, 6) and (6, 2) goes to (2,
// 0).
const Center MainCenter{3, 3};

std::pair<float, float> Turn(float x, float y, Center c) { return {y - c.y + c.x, c.x + c.y - x}; }

Coordinate Turn(int i, int j, Center center) {
    // The casts select the float overload; with plain ints the call would resolve to this function
    // itself.
    const auto [x, y] = Turn(static_cast<float>(i), static_cast<float>(j), center);
    return {Engine::RoundToInt(x), Engine::RoundToInt(y)};
}

// Height is not kept: whatever y the position had, the result lies at 0.
glm::vec3 Turn(glm::vec3 p, Center center) {
    const auto [x, z] = Turn(p.x, p.z, center);
    return {x, 0, z};
}

// The new Up is the old Left, and every side moves one place clockwise.
template <typename T>
void TurnSides(T& up, T& right, T& down, T& left) {
    // Saved first because up is overwritten at once; without the copy, right would receive the old
    // left.
    const T oldUp = up;
    up = left;
    left = down;
    down = right;
    right = oldUp;
}

// Codes 1 to 4 advance in a ring, so 1 becomes 2 and 4 becomes 1. Code 0 is kept apart, since the
// formula would make it 1.
int TurnShape(int code) { return code == 0 ? 0 : code % 4 + 1; }

Coordinate SmallestCell(const M::BlockMaster& block) {
    return CellSides::LeastCorner(M::OrEmpty(block.Cells)).value_or(Coordinate{0, 0});
}

// The middle of the decoy's 8 by 8 quadrant, which a quarter turn maps onto itself. Turned about the quadrant's
// base + (4, 4) instead, a decoy on the quadrant's lower row would land in the quadrant above and four turns would
// not bring the level back.
Center DecoyCenter(Coordinate smallest) {
    // For a base of (8, 0) the centre is (11.5, 3.5), so cell (8, 0) goes to (8, 7) and stays in
    // the quadrant.
    const Coordinate base = Serializer::CalculateFakeBaseCoordinate(smallest.I(), smallest.J());
    return Center(base.I(), base.J()) + Center(3.5f);
}

bool Holds(const M::BlockMaster& block, int i, int j) {
    return block.Cells && std::any_of(block.Cells->begin(), block.Cells->end(),
                                      [&](const M::BlockCellMaster& c) { return c.I == i && c.J == j; });
}

// An entrance turns with the room that holds its cell, so it stays on that room's side; one that no room holds
// turns about the centre of its own quadrant.
Center EntranceCenter(const M::LevelMaster& level, const M::EntranceMaster& entrance) {
    // Rooms are searched before decoys, so a cell listed in both turns with the play area.
    if (level.Blocks)
        for (const M::BlockMaster& block : *level.Blocks)
            if (Holds(block, entrance.I, entrance.J))
                return MainCenter;
    if (level.FakeBlocks)
        for (const M::BlockMaster& block : *level.FakeBlocks)
            if (Holds(block, entrance.I, entrance.J))
                return DecoyCenter(SmallestCell(block));
    // There is no lower bound because the turn about (3, 3) takes an entrance at (7, 2) to (2,
    // -1), which must still count as the play area on the next turn.
    if (entrance.I <= 7 && entrance.J <= 7)
        return MainCenter;
    return DecoyCenter({entrance.I, entrance.J});
}

} // namespace

std::pair<float, float> RotatePosition(float x, float y, int centerX, int centerY) {
    return Turn(x, y, Center(centerX, centerY));
}

// A decoy ignores about and finds its own centre. A room without cells is left untouched, its
// name, gimmicks and props included.
void RotateBlockOrFakeBlock(M::BlockMaster& block, Coordinate about, bool isFake) {
    if (!block.Cells || block.Cells->empty())
        return;
    // Taken before the loop, because a decoy's centre is derived from the cells that the loop
    // overwrites.
    const Center center = isFake ? DecoyCenter(SmallestCell(block)) : Center(about.I(), about.J());
    for (M::BlockCellMaster& cell : *block.Cells) {
        const Coordinate turned = Turn(cell.I, cell.J, center);
        cell.I = turned.I();
        cell.J = turned.J();
        TurnSides(cell.Up, cell.Right, cell.Down, cell.Left);
        cell.Diagonal = TurnShape(cell.Diagonal);
        cell.Round = TurnShape(cell.Round);
    }
    const auto [iMin, iMax] = std::minmax_element(block.Cells->begin(), block.Cells->end(),
                                                  [](const auto& a, const auto& b) { return a.I < b.I; });
    const auto [jMin, jMax] = std::minmax_element(block.Cells->begin(), block.Cells->end(),
                                                  [](const auto& a, const auto& b) { return a.J < b.J; });
    if (block.BlockName) {
        block.BlockName->Position = Turn(block.BlockName->Position, center);
        // A room one cell wide in either direction is straight, and a single cell counts too.
        // Measuring after the turn gives the same answer, as a turn only swaps the two extents.
        // Rotation 0 becomes -90 and any other value becomes 0.
        if (iMin->I == iMax->I || jMin->J == jMax->J)
            block.BlockName->Rotation = block.BlockName->Rotation == 0 ? -90 : 0;
    }
    if (block.Gimmicks)
        for (M::GimmickMaster& gimmick : *block.Gimmicks) {
            // A type outside 1 to 5 is logged and keeps its old position while the rest of the
            // room turns.
            if (gimmick.Type >= 1 && gimmick.Type <= 5)
                gimmick.Position = Turn(gimmick.Position, center);
            else
                Engine::Log::Error(fmt::format("GimmickType {} is undefined.", gimmick.Type));
        }
    if (block.Props)
        block.Props->clear();
}

void Rotate90(M::LevelMaster& level) {
    // Entrances find their rooms before anything moves.
    std::vector<std::pair<M::EntranceMaster*, Center>> entrances;
    // The stored pointers stay valid until the entrances are turned, as nothing in between adds to
    // these lists or removes from them.
    for (auto* list : {&level.Entrances, &level.EntranceInsideLs, &level.EntranceInsideRs})
        if (*list)
            for (M::EntranceMaster& entrance : **list)
                entrances.emplace_back(&entrance, EntranceCenter(level, entrance));
    if (level.Blocks)
        for (M::BlockMaster& block : *level.Blocks)
            RotateBlockOrFakeBlock(block, {3, 3}, false);
    if (level.OtherProps)
        level.OtherProps->clear();
    for (const auto& [entrance, center] : entrances) {
        const Coordinate turned = Turn(entrance->I, entrance->J, center);
        entrance->I = turned.I();
        entrance->J = turned.J();
        entrance->Direction = Game::DirectionUtils::GetRightRotatedDirection(entrance->Direction, 1);
    }
    if (level.GridLocks)
        for (M::GridLockMaster& lock : *level.GridLocks) {
            if (lock.Cells)
                for (M::GridLockCellMaster& cell : *lock.Cells) {
                    // Grid locks have no centre of their own: their cells and their Position both
                    // turn about (3, 3).
                    const Coordinate turned = Turn(cell.I, cell.J, MainCenter);
                    cell.I = turned.I();
                    cell.J = turned.J();
                    TurnSides(cell.Up, cell.Right, cell.Down, cell.Left);
                }
            lock.Position = Turn(lock.Position, MainCenter);
        }
    if (level.FakeBlocks)
        for (M::BlockMaster& block : *level.FakeBlocks)
            RotateBlockOrFakeBlock(block, {3, 3}, true);
}

} // namespace StageEdit::LevelTurn
