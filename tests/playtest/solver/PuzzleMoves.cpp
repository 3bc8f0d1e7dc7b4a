/*
 * Chooses a move by scanning the stage's blocks in their stored order, first for a block to turn
 * and then for one to place. Nothing is remembered between calls, so the caller passes in the
 * blocks to skip.
 */
#include "playtest/solver/PuzzleMoves.h"

#include <algorithm>

namespace Playtest {

std::optional<PuzzleMove> PuzzleMoves::Next(const Game::Stage& stage, const std::vector<const Game::Block*>& stalled) {
    auto isStalled = [&](const Game::Block* block) {
        return std::find(stalled.begin(), stalled.end(), block) != stalled.end();
    };
    // The two passes never compete for a block: the first wants a rotation axis, and CanMove
    // refuses one.
    const auto& blocks = stage.BlockCollection().Blocks();
    for (Game::Block* block : blocks)
        if (block->HasRotationAxis() && !block->IsRotationCorrect() && !block->IsLock() && !block->IsBox() &&
            !isStalled(block))
            return PuzzleMove{PuzzleMove::Kind::Turn, block};
    for (Game::Block* block : blocks)
        if (CanMove(*block) && !IsUnderClosedGridLock(stage, *block) && !isStalled(block))
            return PuzzleMove{PuzzleMove::Kind::Place, block};
    // Also reached when the blocks left are all stalled, locked or covered, so an empty result
    // alone does not mean the stage is cleared.
    return std::nullopt;
}

bool PuzzleMoves::CanMove(const Game::Block& block) {
    return !block.IsFake() && !block.IsFixed() && !block.HasRotationAxis() && !block.IsLock() && !block.IsBox() &&
           block.GameObject().ActiveInHierarchy();
}

glm::vec3 PuzzleMoves::SolutionOfFirstCell(const Game::Stage& stage, const Game::Block& block) {
    return stage.Grid().ConvertToWorldPosition(stage.GetCorrectBaseCoord(block));
}

bool PuzzleMoves::IsUnderClosedGridLock(const Game::Stage& stage, const Game::Block& block) {
    const glm::vec3 origin = stage.CalcWorldGridAreaPosition(block);
    for (const auto& ref : stage.Grid().GridLocks()) {
        const Game::GridLock* lock = ref.Get();
        if (!lock)
            continue;
        // Each cell's offset is added to the block's place on the grid, so one covered cell is
        // enough to hold the whole block back.
        for (const Game::BlockCell* cell : block.BlockCells()) {
            const Game::Coordinate at = stage.Grid().ConvertToCoordinate(origin + cell->LocalPosition());
            const auto& locked = lock->Coordinates();
            if (std::find(locked.begin(), locked.end(), at) != locked.end())
                return true;
        }
    }
    return false;
}

} // namespace Playtest
