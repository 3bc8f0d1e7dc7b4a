/*
 * Runs the three steps in order on one record, or returns nothing when the first step yields no
 * rooms.
 */
#include "editor/generate/StageGeneratorV2.h"

namespace StageEdit {

std::optional<Game::Master::LevelMaster> StageGeneratorV2::Generate(int blockCount) {
    std::optional<Game::Master::LevelMaster> level = GenerateBlocks(blockCount);
    if (!level)
        return std::nullopt;
    AttachDoors(*level);
    ApplyDiagonalAndRound(*level);
    return level;
}

} // namespace StageEdit
