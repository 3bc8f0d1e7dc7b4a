#pragma once
// MyHouseHelper: the home's rule book and the only writer of the home save record, which it saves after every
// write. It indexes the three house masters given to Setup and answers, from the save records read afresh at each
// call, which houses, rooms, extensions and upgrades the player has and what the coins can buy.
// Contract: Setup comes before anything else and may come again at every home load; the rows it hands out live
// until the next Setup, so whoever keeps a row keeps a copy. A saved id without a master row is skipped, never
// removed from the save. Bad requests log an error and answer false or nothing; only the storage operations and
// a repeated room id in the masters throw.
#include "data/Global.h"
#include "data/grid/Coordinate.h"
#include "data/master/HouseMasterJson.h"
#include "data/save/records/MyHouseData.h"
#include "data/singleton/Singleton.h"

#include <glm/glm.hpp>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Game {

class MyHouse;

class MyHouseHelper : public Singleton<MyHouseHelper> {
public:
    using RoomRow = Master::MyHouseBlockMasterJson::BlockMasterJson;
    using UpgradeRow = Master::UpgradeMasterJson::BlockMasterJson;
    using ContentRow = Master::UpgradeMasterJson::ContentMasterJson;
    using ExtensionRow = Master::PropertyMasterJson::ExtensionMasterJson;
    using BlockDataList = std::vector<SaveData::MyHouseBlockData>;

    static constexpr int FirstHouseCompletedRooms = 12;
    static constexpr int LaterHouseCompletedRooms = 18;

    static void SubsystemRegistration();

    void Setup(Master::MyHouseBlockMasterJson myHouseBlockMasterJson, Master::UpgradeMasterJson upgradeMasterJson,
               Master::PropertyMasterJson propertyMasterJson);

    // Lookups: nullptr when the id has no row.
    const RoomRow* GetMyHouseBlockMasterByBlockId(int blockId) const;
    const UpgradeRow* GetUpgradeBlockMasterByBlockId(int blockId) const;
    const UpgradeRow* GetUpgradeBlockMasterByUpgradeId(int upgradeId) const;
    const ContentRow* GetUpgradeContentMasterByUpgradeId(int upgradeId) const;
    const ExtensionRow* GetPropertyExtensionMasterByPropertyId(int propertyId) const;

    // Houses
    int GetUnlockHouseCount() const;
    bool IsUnlockHouse(int houseNum) const;
    bool CanUnlockHouse(bool ignoreCost) const;
    void UnlockHouse();
    int GetUpgradeCompletedRoomCount(int houseNum) const;

    // Room blocks
    bool IsOwnedBlock(int blockId) const;
    std::vector<RoomRow> GetUnlockedMyHouseBlockMasterJsonList(int houseNum) const;
    bool IsNeverPlacedBlock(const MyHouse& myHouse) const;
    // House 1 without a saved room holds the initial room; a house not unlocked holds none.
    BlockDataList GetBlockData(int houseNumber) const;
    std::vector<BlockDataList> GetAllBlockDataList() const;
    void SaveBlockData(int houseNumber, BlockDataList blockData);
    bool CanAddAnyRooms() const;
    bool CanAddAnyRooms(int houseNum) const;
    bool BuyBlock(int targetId);

    // Property extensions
    bool IsUnlockedPropertyExtension(int id) const;
    bool CanUnlockAnyProperties() const;
    bool CanUnlockAnyProperties(int houseNum) const;
    bool BuyProperty(int targetId);
    std::optional<std::vector<Coordinate>> GetPropertyCoordList(int id) const;
    std::vector<Coordinate> GetUnlockPropertyCoordList(int houseNum) const;
    int GetUnlockedPropertyCount(int houseNum) const;

    // Upgrades, patterns and storage (MyHouseHelper.Upgrades.cpp)
    const SaveData::UpgradeData* GetUpgradeData(int upgradeId) const;
    bool IsUpgraded(int upgradeId) const { return GetUpgradeData(upgradeId) != nullptr; }
    int GetSelectedPattern(int upgradeId) const;
    bool GetInStorage(int upgradeId) const;
    const SaveData::PositionData* GetPositionData(int upgradeId) const;
    void Upgrade(int upgradeId, int selectPattern);
    void ChangeSelectPattern(int upgradeId, int selectedPattern);
    void UnlockRewardPattern(int upgradeId, int selectedPattern);
    std::vector<int> GetLockedRewardPatterns(int upgradeId, const std::vector<int>& requestRewardPatterns) const;
    // Both throw std::runtime_error for an upgrade not bought.
    void PutInStorage(int upgradeId);
    void TakeOutStorage(int upgradeId);
    void SetPositionAndRotation(int upgradeId, glm::vec3 localPosition, glm::vec3 eulerAngles);
    bool IsFirstUpgrade() const;
    int GetUpgradedCount(int houseNum) const;
    std::vector<ContentRow> GetOpenUpgradeList(int houseNum) const;
    std::vector<ContentRow> GetOpenUpgradeList() const;
    bool CanUpgradeAny(int houseNum) const;
    bool CanUpgradeAny() const;

    static bool HasDefaultProp(std::string_view upgradedName);
    static bool CanPutInStorage(std::string_view upgradedName) { return !HasDefaultProp(upgradedName); }
    static std::string ConvertPropPrefabName(std::string_view blockName, std::string_view upgradedName,
                                             int selectedPattern);
    std::set<std::string> GetLoadPropPrefabNamesSelectedPattern(int blockId) const;
    std::set<std::string> GetLoadPropPrefabNamesSelectedPattern(int blockId, int upgradedId) const;
    std::set<std::string> GetLoadPropPrefabNamesAllPattern(int blockId, int upgradedId, int patternMax) const;

private:
    struct Masters {
        Master::MyHouseBlockMasterJson rooms;
        Master::UpgradeMasterJson upgrades;
        Master::PropertyMasterJson properties;
    };

    const Masters& Current() const;
    // The room's house, or 0 when the room has no row.
    int HouseOfBlock(int blockId) const;
    bool IsCompletedRoom(const UpgradeRow& row) const;
    bool IsOwnedExtension(const ExtensionRow& row) const;
    // The content's prop template of its shown look, if the look has one.
    std::optional<std::string> SelectedPropPrefabName(const RoomRow& room, const ContentRow& content) const;
    SaveData::UpgradeData* FindUpgradeData(int upgradeId);
    SaveData::UpgradeData& UpgradeDataOrThrow(int upgradeId);

    std::unique_ptr<const Masters> _masters;
    std::unordered_map<int, const RoomRow*> _myHouseBlockMasterDict;
    std::unordered_map<int, const UpgradeRow*> _upgradeBlockMasterDict;
    std::unordered_map<int, const UpgradeRow*> _upgradeIdToBlockMasterDict;
    std::unordered_map<int, const ContentRow*> _upgradeIdToContentMasterDict;
};

} // namespace Game
