/*
 * Copies one room's cells and props between the two record types, reducing every side to wall or
 * no wall on the way to a house room.
 */
#include "editor/MyHouseLevelConverter.h"

#include <stdexcept>

namespace StageEdit::MyHouseLevelConverter {

namespace M = Game::Master;

M::MyHouseBlockMaster ConvertLevelToMyHouseBlock(const M::LevelMaster& levelMaster, int blockIndex,
                                                 const std::string& id) {
    // The negative test comes before the cast, which would turn -1 into a huge index; a level
    // without Blocks throws as well.
    if (!levelMaster.Blocks || blockIndex < 0 || static_cast<std::size_t>(blockIndex) >= levelMaster.Blocks->size())
        throw std::out_of_range("blockIndex: Invalid block index.");
    // A copy: converting must not strip the doors of the level being edited.
    const M::BlockMaster& block = (*levelMaster.Blocks)[static_cast<std::size_t>(blockIndex)];
    M::MyHouseBlockMaster room{.Cells = block.Cells, .Props = block.Props, .ID = id};
    // Sides of 1 and 3 both become 1, while 0 and anything below become 0.
    if (room.Cells)
        for (M::BlockCellMaster& cell : *room.Cells)
            for (int* side : {&cell.Up, &cell.Right, &cell.Down, &cell.Left})
                *side = *side > 0 ? 1 : 0;
    return room;
}

M::LevelMaster ConvertMyHouseBlockToLevel(const M::MyHouseBlockMaster& blockMaster) {
    // The result has a single room, so blockIndex 0 converts it back.
    M::LevelMaster level;
    M::Filled(level.Blocks)
        .push_back(M::BlockMaster{.Cells = blockMaster.Cells, .Props = blockMaster.Props, .BlockName = std::nullopt});
    return level;
}

} // namespace StageEdit::MyHouseLevelConverter
