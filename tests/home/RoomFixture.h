#pragma once
// One furnished room of the shipped catalogue, built the way the home builder builds it: its templates loaded,
// the room set up from its upgrade-master row, its props woken and shown as saved.
#include "HouseFixture.h"
#include "data/master/HouseMasterJson.h"
#include "home/assets/MyHousePropLoader.h"
#include "home/assets/MyHouseRoomLoader.h"
#include "home/content/HouseCatalog.h"
#include "home/rooms/MyHouseRoom.h"

#include <set>

namespace HouseTest {

class RoomFixture : public HouseFixture {
protected:
    static constexpr const char* Living = "House1_Room01"; // 2 x 2: Sofa, Rug, CoffeeTable, PottedPlant

    void SetUp() override {
        HouseFixture::SetUp();
        upgrades =
            Game::Master::UpgradeMasterJson::Parse(*Engine::Assets::LoadText("Assets/_Game/MyHouse/UpgradeMaster.txt"));
    }

    Game::Master::UpgradeMasterJson::BlockMasterJson Row(int blockId) const {
        for (const auto& row : upgrades.Blocks)
            if (row.BlockId == blockId)
                return row;
        return {};
    }

    // Every look of the room's props loaded, then the room built from the row.
    Game::MyHouseRoom& Build(const std::string& prefabName,
                             const Game::Master::UpgradeMasterJson::BlockMasterJson& row) {
        std::set<std::string> roomNames{prefabName + "_Room"}, looks;
        roomLoader.Preload(roomNames, {}).Result();
        for (const auto& content : row.Contents)
            for (int pattern = 0; pattern <= 5; ++pattern)
                if (Game::HouseContent::FindLook(Game::HouseContent::LookName(prefabName, content.PropName, pattern)))
                    looks.insert(Game::HouseContent::LookName(prefabName, content.PropName, pattern));
        propLoader.Preload(looks, {}).Result();
        const Game::HouseContent::RoomShape& shape = *Game::HouseContent::FindRoomShape(prefabName);
        Engine::Ref<Engine::GameObject> object = roomLoader.GetRoomPrefab(prefabName + "_Room").Instantiate();
        Game::MyHouseRoom& room = *object->GetComponent<Game::MyHouseRoom>();
        room.Setup(row, {shape.Width, shape.Depth});
        room.SetupUpgradedProp(propLoader);
        room.ApplyUpgradedFromData();
        return room;
    }

    Game::SaveData::MyHouseData& Saved() { return Game::SaveData::MyHouseDataSaver::Instance().Data(); }
    void Buy(int upgradeId, int pattern) {
        Saved().UpgradeDataList.push_back(
            {.Id = upgradeId, .SelectedPattern = pattern, .UnlockRewardPatterns = {}, .InStorage = false});
    }

    Game::Master::UpgradeMasterJson upgrades;
    Game::MyHouseRoomLoader roomLoader;
    Game::MyHousePropLoader propLoader;
};

} // namespace HouseTest
