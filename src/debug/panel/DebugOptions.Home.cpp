// The home cheats: rooms, upgrades, extensions and houses, written straight into the home record.
#include "debug/panel/DebugOptions.h"

#include "data/save/Savers.h"
#include "engine/core/Log.h"
#include "home/HouseMasterLoaders.h"
#include "home/MyHouseHelper.h"

#include <algorithm>
#include <fmt/format.h>
#include <optional>
#include <stdexcept>

namespace Game::Dev {
namespace {

using SaveData::MyHouseDataSaver;
using SaveData::UpgradeData;

constexpr const char* DeleteExpandHouseName = "DeleteExpandHouse";
constexpr const char* AllPropToStorageName = "AllPropToStorage";

SaveData::MyHouseData& House() { return MyHouseDataSaver::Instance().Data(); }

// Bought, in the first pattern.
UpgradeData Bought(int upgradeId) {
    UpgradeData data;
    data.Id = upgradeId;
    data.SelectedPattern = 1;
    return data;
}

Engine::Task<Master::UpgradeMasterJson> LoadUpgradeMaster() {
    co_return Master::UpgradeMasterJson::Parse(co_await UpgradeMasterLoader::LoadAsync({}));
}

bool IsPlaced(const SaveData::MyHouseData& house, int blockId) {
    const auto has = [blockId](const std::vector<SaveData::MyHouseBlockData>& rooms) {
        return std::ranges::any_of(rooms, [blockId](const auto& room) { return room.BlockId == blockId; });
    };
    return has(house.BlockData) ||
           std::ranges::any_of(house.ExpandedBlockDataList, [&has](const auto& later) { return has(later.BlockData); });
}

bool HasUpgrade(const SaveData::MyHouseData& house, int upgradeId) {
    return std::ranges::any_of(house.UpgradeDataList,
                               [upgradeId](const UpgradeData& data) { return data.Id == upgradeId; });
}

// The lookups answer only once the home load has handed the helper its masters.
bool MastersReady(const char* action) {
    try {
        MyHouseHelper::Instance().GetMyHouseBlockMasterByBlockId(0);
        return true;
    } catch (const std::logic_error&) {
        Engine::Log::Warning(fmt::format("{}: the house masters are not loaded yet; nothing changed", action));
        return false;
    }
}

// An id without a master row is left as it is.
void Missing(const char* action, const char* what, int id) {
    Engine::Log::Warning(fmt::format("{}: {} {} has no master row; kept", action, what, id));
}

// The house an id belongs to by its row, or none when the id has no row.
template <typename Row>
std::optional<int> HouseOf(const Row* row, const char* action, const char* what, int id) {
    if (row)
        return row->HouseNum;
    Missing(action, what, id);
    return std::nullopt;
}

std::optional<int> HouseOfRoom(int blockId, const char* action) {
    return HouseOf(MyHouseHelper::Instance().GetMyHouseBlockMasterByBlockId(blockId), action, "room", blockId);
}

std::optional<int> HouseOfUpgrade(int upgradeId, const char* action) {
    const MyHouseHelper::UpgradeRow* owner = MyHouseHelper::Instance().GetUpgradeBlockMasterByUpgradeId(upgradeId);
    if (!owner) {
        Missing(action, "upgrade", upgradeId);
        return std::nullopt;
    }
    return HouseOfRoom(owner->BlockId, action);
}

// Erases what a known row puts in a later house.
template <typename Item, typename HouseOfItem>
void KeepFirstHouse(std::vector<Item>& items, HouseOfItem houseOf) {
    std::erase_if(items, [&houseOf](const Item& item) {
        const std::optional<int> house = houseOf(item);
        return house && *house != 1;
    });
}

} // namespace

void DebugOptions::UnlockRooms() { UnlockRoomsAsync().Forget(); }
void DebugOptions::UnlockUpgrades() { UnlockUpgradesAsync().Forget(); }
void DebugOptions::UnlockUpgradesInPlaced() { UnlockUpgradesInPlacedAsync().Forget(); }

// Every room with upgrade content.
Engine::Task<> DebugOptions::UnlockRoomsAsync() {
    const Master::UpgradeMasterJson master = co_await LoadUpgradeMaster();
    SaveData::MyHouseData& house = House();
    house.UnlockBlockIDs.clear();
    for (const auto& block : master.Blocks)
        house.UnlockBlockIDs.push_back(block.BlockId);
    MyHouseDataSaver::Instance().Save();
}

// Every upgrade bought afresh, each in its first pattern.
Engine::Task<> DebugOptions::UnlockUpgradesAsync() {
    const Master::UpgradeMasterJson master = co_await LoadUpgradeMaster();
    SaveData::MyHouseData& house = House();
    house.UpgradeDataList.clear();
    for (const auto& block : master.Blocks)
        for (const auto& content : block.Contents)
            house.UpgradeDataList.push_back(Bought(content.UpgradeId));
    MyHouseDataSaver::Instance().Save();
}

// The upgrades of the rooms placed in any house. One already bought keeps its entry: a second one would stand in
// the list for good, since storage and patterns only ever find the first.
Engine::Task<> DebugOptions::UnlockUpgradesInPlacedAsync() {
    const Master::UpgradeMasterJson master = co_await LoadUpgradeMaster();
    SaveData::MyHouseData& house = House();
    for (const auto& block : master.Blocks) {
        if (!IsPlaced(house, block.BlockId))
            continue;
        for (const auto& content : block.Contents)
            if (!HasUpgrade(house, content.UpgradeId))
                house.UpgradeDataList.push_back(Bought(content.UpgradeId));
    }
    MyHouseDataSaver::Instance().Save();
}

// The fifteen extensions of each of the five houses.
void DebugOptions::UnlockProperty() {
    std::vector<std::int32_t>& ids = House().UnlockPropertyIDs;
    ids.clear();
    for (int base = 0; base < Global::MaxHouse * 100; base += 100)
        for (int id = base + 1; id <= base + 15; ++id)
            ids.push_back(id);
    MyHouseDataSaver::Instance().Save();
}

void DebugOptions::UnlockHouse() { MyHouseHelper::Instance().UnlockHouse(); }

// Back to the first house alone: what belongs to the later houses leaves the record.
void DebugOptions::DeleteExpandHouse() {
    if (!MastersReady(DeleteExpandHouseName))
        return;
    const MyHouseHelper& helper = MyHouseHelper::Instance();
    SaveData::MyHouseData& house = House();
    house.ExpandedBlockDataList.clear();
    const char* action = DeleteExpandHouseName;
    KeepFirstHouse(house.UnlockBlockIDs, [action](int id) { return HouseOfRoom(id, action); });
    KeepFirstHouse(house.UpgradeDataList,
                   [action](const UpgradeData& data) { return HouseOfUpgrade(data.Id, action); });
    KeepFirstHouse(house.PositionDataList,
                   [action](const SaveData::PositionData& data) { return HouseOfUpgrade(data.Id, action); });
    KeepFirstHouse(house.UnlockPropertyIDs, [&helper, action](int id) {
        return HouseOf(helper.GetPropertyExtensionMasterByPropertyId(id), action, "extension", id);
    });
    KeepFirstHouse(house.BlockData,
                   [action](const SaveData::MyHouseBlockData& room) { return HouseOfRoom(room.BlockId, action); });
    MyHouseDataSaver::Instance().Save();
}

// Every bought prop that may be stored goes to storage; walls and floors stay.
void DebugOptions::AllPropToStorage() {
    if (!MastersReady(AllPropToStorageName))
        return;
    for (UpgradeData& data : House().UpgradeDataList) {
        const MyHouseHelper::ContentRow* content =
            MyHouseHelper::Instance().GetUpgradeContentMasterByUpgradeId(data.Id);
        if (!content)
            Missing(AllPropToStorageName, "upgrade", data.Id);
        else if (MyHouseHelper::CanPutInStorage(content->PropName))
            data.InStorage = true;
    }
    MyHouseDataSaver::Instance().Save();
}

} // namespace Game::Dev
