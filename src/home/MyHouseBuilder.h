#pragma once
// MyHouseBuilder: makes the home. From the save record (through MyHouseHelper) and the room master it builds the
// five houses with their grids, locks, placed rooms and furniture; it also makes and destroys single rooms while
// the floor plan is edited, decides the wall heights, lays the weeds and holds the house templates.
// Contract: MyHouseHelper::Setup comes first. A saved room without a master row is logged and skipped, and its
// house is built without it; the house's next floor-plan save leaves it out. Templates are released and loaded
// anew by every Build.
#include "board/Grid.h"
#include "data/Global.h"
#include "data/master/HouseMasterJson.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "home/MyHouseGroup.h"
#include "home/assets/MyHouseBlockLoader.h"
#include "home/assets/MyHousePropLoader.h"
#include "home/assets/MyHouseRoomLoader.h"
#include "home/rooms/MyHouseRoom.h"

#include <string>
#include <vector>

namespace Game {

class MyHouseBuilder {
public:
    static constexpr int GridWidth = 9;
    static constexpr int GridHeight = 8;
    static constexpr float BlockScaleOnUi = 0.7f;

    MyHouseBuilder() = delete;
    static void SubsystemRegistration();

    static Engine::Task<Engine::Ref<MyHouseGroup>> Build(Master::MyHouseBlockMasterJson myHouseBlockMasterJson,
                                                         Master::UpgradeMasterJson upgradeMasterJson,
                                                         Master::PropertyMasterJson propertyMasterJson,
                                                         Engine::CancellationToken ct);
    static MyHouse& CreateHouse(int houseNum, const std::vector<SaveData::MyHouseBlockData>& dataList,
                                const Master::MyHouseBlockMasterJson& myHouseBlockMasterJson);
    static Game::Grid& CreateGrid();
    // The room's upgrade row; a room the upgrade master lacks gets an empty one: no furniture to buy, yet a room
    // to place.
    static MyHouseBlock::MasterRow UpgradeRowOf(int blockId);
    static MyHouseBlock& CreateBlock(const MyHouseBlock::MasterRow& blockMasterJson, const std::string& displayKey,
                                     const std::string& prefabName, MyHouse& myHouse, int i, int j, Game::Grid& grid);
    static MyHouseRoom& CreateRoom(const MyHouseBlock::MasterRow& blockMasterJson, const std::string& prefabName,
                                   glm::vec2 blockCellSize);
    static void DestroyBlock(MyHouse& myHouse, MyHouseBlock& block);
    static void OnMoveEndBlock(MyHouse& myHouse, MyHouseBlock& block, bool removeRequest);
    static void RefreshPropertyLockStatus(const Game::Grid& grid, const std::vector<Coordinate>& unlockList);
    static Engine::Task<> PreloadPropsAsync(int blockId, int upgradedId, int patternMax, Engine::CancellationToken ct);
    static void DisposeNotSelectedProps(int blockId, int upgradedId, int patternMax);

    // Wall heights (MyHouseBuilder.Walls.cpp)
    static void RefreshWalls(const MyHouseGroup& myHouseGroup);
    static void RefreshWalls(const std::vector<MyHouseBlock*>& blocks, bool allowTall);

    // Weeds (MyHouseBuilder.Weeds.cpp)
    // Throws std::invalid_argument for a number outside 1 to 5.
    static std::string GetWeedsPartPrefab(int houseNum);
    static void AppendWeeds(const MyHouseGroup& myHouseGroup);
    static void AppendWeeds(MyHouse& myHouse);
    static void RemoveUnnecessaryWeeds(const MyHouseGroup& myHouseGroup);
    static void RemoveUnnecessaryWeeds(MyHouse& myHouse);

    static MyHouseBlockLoader& BlockLoader();
    static MyHouseRoomLoader& RoomLoader();
    static MyHousePropLoader& PropLoader();
};

} // namespace Game
