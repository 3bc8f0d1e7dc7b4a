#include "editor/generate/LevelOrigin.h"

#include "editor/generate/CellSides.h"

#include <algorithm>

namespace StageEdit {
namespace {

using namespace Game::Master;

// An absent list is skipped and stays absent; f gets each element by reference and edits it in
// place.
template <typename T, typename F>
void ForEach(MasterList<T>& list, F f) {
    if (list)
        std::for_each(list->begin(), list->end(), f);
}

} // namespace

// The two minima may come from different cells: (2, 5) and (4, 3) give (2, 3), and the shift then
// leaves them at (0, 2) and (2, 0).
Game::Coordinate LevelOrigin(const LevelMaster& level) {
    std::optional<Game::Coordinate> origin;
    for (const BlockMaster& block : OrEmpty(level.Blocks))
        if (const std::optional<Game::Coordinate> least = CellSides::LeastCorner(OrEmpty(block.Cells)))
            CellSides::Widen(origin, *least);
    return origin.value_or(Game::Coordinate{0, 0});
}

void ShiftToOrigin(LevelMaster& level) {
    const Game::Coordinate origin = LevelOrigin(level);
    if (origin == Game::Coordinate(0, 0))
        return;
    const int di = origin.I();
    const int dj = origin.J();
    const glm::vec3 offset(static_cast<float>(di), 0, static_cast<float>(dj));

    // Entrances are matched to the squares of the real rooms before those move.
    auto onRoom = [&](const EntranceMaster& e) {
        for (const BlockMaster& block : level.Blocks.value_or(std::vector<BlockMaster>{}))
            for (const BlockCellMaster& cell : block.Cells.value_or(std::vector<BlockCellMaster>{}))
                if (cell.I == e.I && cell.J == e.J)
                    return true;
        return false;
    };
    for (MasterList<EntranceMaster>* list : {&level.Entrances, &level.EntranceInsideLs, &level.EntranceInsideRs})
        ForEach(*list, [&](EntranceMaster& e) {
            // An entrance on no room's square keeps its place.
            if (onRoom(e)) {
                e.I -= di;
                e.J -= dj;
            }
        });

    ForEach(level.Blocks, [&](BlockMaster& block) {
        ForEach(block.Cells, [&](BlockCellMaster& cell) {
            cell.I -= di;
            cell.J -= dj;
        });
        ForEach(block.Props, [&](PropsMaster& prop) {
            prop.I -= di;
            prop.J -= dj;
        });
        if (block.BlockName)
            block.BlockName->Position -= offset;
        ForEach(block.Gimmicks, [&](GimmickMaster& gimmick) { gimmick.Position -= offset; });
    });
    ForEach(level.OtherProps, [&](PropsMaster& prop) {
        prop.I -= di;
        prop.J -= dj;
    });
    ForEach(level.GridLocks, [&](GridLockMaster& lock) {
        ForEach(lock.Cells, [&](GridLockCellMaster& cell) {
            cell.I -= di;
            cell.J -= dj;
        });
        lock.Position -= offset;
    });
}

} // namespace StageEdit
