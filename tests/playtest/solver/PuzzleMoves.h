#pragma once
// PuzzleMoves: the next move that brings a live stage closer to its solution, read from the stage alone (its
// blocks know where the level record put them). Pinned rooms are turned first, while nothing stands in their way;
// then a free room goes to its place once no closed grid lock covers it. Locked and boxed rooms wait until the
// rooms placed so far open them, and decoys stay in the tray. Rooms in the stalled list are passed over.
// It reads the stage and never changes it.
#include "board/Block.h"
#include "board/Stage.h"

#include <optional>
#include <vector>

namespace Playtest {

struct PuzzleMove {
    enum class Kind { Place, Turn };
    Kind kind = Kind::Place;
    Game::Block* block = nullptr;
};

class PuzzleMoves {
public:
    PuzzleMoves() = delete;

    static std::optional<PuzzleMove> Next(const Game::Stage& stage, const std::vector<const Game::Block*>& stalled);
    // Where the block's first cell stands in the solution, in world space.
    static glm::vec3 SolutionOfFirstCell(const Game::Stage& stage, const Game::Block& block);
    // Whether a closed grid lock covers any cell of the block's place.
    static bool IsUnderClosedGridLock(const Game::Stage& stage, const Game::Block& block);
    static bool CanMove(const Game::Block& block);
};

} // namespace Playtest
