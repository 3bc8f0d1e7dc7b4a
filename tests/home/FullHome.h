#pragma once
// The shipped home with everything bought: five houses, every room at its place, every extension and every piece
// of furniture in its first pattern. Shared by the home's pictures and the build benchmark.
// Contract: the asset root, a save store and a scene are set up first; the shipped templates are registered.
#include "data/Global.h"
#include "data/save/Savers.h"
#include "engine/assets/AssetStore.h"
#include "home/HouseMasterLoaders.h"
#include "home/MyHouseHelper.h"
#include "home/content/RoomShapes.h"

#include <stdexcept>

namespace HomeTest {

struct ShippedMasters {
    Game::Master::MyHouseBlockMasterJson rooms;
    Game::Master::UpgradeMasterJson upgrades;
    Game::Master::PropertyMasterJson properties;
};

inline std::string ShippedText(const char* address) {
    std::optional<std::string> text = Engine::Assets::LoadText(address);
    if (!text)
        throw std::runtime_error(std::string("missing ") + address);
    return *text;
}

inline ShippedMasters LoadShippedMasters() {
    return {Game::Master::MyHouseBlockMasterJson::Parse(ShippedText(Game::MyHouseBlockMasterLoader::Address)),
            Game::Master::UpgradeMasterJson::Parse(ShippedText(Game::UpgradeMasterLoader::Address)),
            Game::Master::PropertyMasterJson::Parse(ShippedText(Game::PropertyMasterLoader::Address))};
}

// Sets the masters up and buys everything, as a player who has finished the game.
inline void FurnishEverything(const ShippedMasters& masters) {
    Game::MyHouseHelper& helper = Game::MyHouseHelper::Instance();
    helper.Setup(masters.rooms, masters.upgrades, masters.properties);
    Game::SaveData::MyHouseData& data = Game::SaveData::MyHouseDataSaver::Instance().Data();
    while (helper.GetUnlockHouseCount() < Game::Global::MaxHouse)
        helper.UnlockHouse();
    std::vector<Game::MyHouseHelper::BlockDataList> layouts(Game::Global::MaxHouse);
    for (const Game::HouseContent::RoomShape& shape : Game::HouseContent::RoomShapes()) {
        if (!helper.IsOwnedBlock(shape.BlockId))
            data.UnlockBlockIDs.push_back(shape.BlockId);
        layouts[static_cast<std::size_t>(shape.HouseNum - 1)].push_back(
            {shape.BlockId, shape.HomeSpot.I(), shape.HomeSpot.J()});
    }
    for (int house = 1; house <= Game::Global::MaxHouse; ++house)
        helper.SaveBlockData(house, layouts[static_cast<std::size_t>(house - 1)]);
    for (const auto& extension : masters.properties.Extensions)
        if (!helper.IsUnlockedPropertyExtension(extension.PropertyId))
            data.UnlockPropertyIDs.push_back(extension.PropertyId);
    for (const auto& row : masters.upgrades.Blocks)
        for (const auto& content : row.Contents)
            if (!helper.IsUpgraded(content.UpgradeId))
                helper.Upgrade(content.UpgradeId, 1);
}

} // namespace HomeTest
