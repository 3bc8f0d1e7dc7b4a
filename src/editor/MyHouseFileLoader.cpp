/*
 * Spawns one numbered label per room under this component and keeps references to them, so that
 * HideBlockNumber can destroy exactly those labels.
 */
#include "editor/MyHouseFileLoader.h"

#include "editor/Spawn.h"
#include "engine/core/Log.h"

namespace StageEdit {

// The labels float above the rooms and their walls.
constexpr float NumberHeight = 3;

void MyHouseFileLoader::ShowBlockNumber(const Game::Master::LevelMaster& levelMaster) {
    if (!levelMaster.Blocks)
        return;
    int k = 0;
    for (const Game::Master::BlockMaster& block : *levelMaster.Blocks) {
        // Stopping instead of skipping keeps k equal to the room's place in Blocks; labels already
        // made for earlier rooms stay.
        if (!block.Cells || block.Cells->empty()) {
            Engine::Log::Error("Block has not cell.");
            return;
        }
        const Game::Master::BlockCellMaster& first = block.Cells->front();
        BlockNumber& number = Spawn<BlockNumber>(_prefabs.blockNumber, Transform());
        number.Transform().SetPosition({static_cast<float>(first.I), NumberHeight, static_cast<float>(first.J)});
        number.SetText(std::to_string(k++));
        _blockNumberList.emplace_back(number);
    }
}

void MyHouseFileLoader::HideBlockNumber() {
    // A label destroyed elsewhere leaves an empty reference, which is passed over.
    for (const auto& number : _blockNumberList)
        if (number)
            Engine::Destroy(number->GameObject());
    _blockNumberList.clear();
}

} // namespace StageEdit
