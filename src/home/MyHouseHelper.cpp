/*
 * Joins two sources: the master rows, which Setup takes over and indexes by id, and the save
 * record, which holds only what the player has gained. Ownership is worked out from both, since
 * initial rooms and extensions come from fixed lists and are not written to the save. The Can
 * methods test cost and ownership without changing anything. The Buy methods check first, then
 * take the coins, record the id, save, and report to analytics last. The number of unlocked houses
 * is not stored but follows from the length of the expanded house list, so nothing but UnlockHouse
 * may add to that list.
 */
#include "home/MyHouseHelper.h"

#include "data/save/Savers.h"
#include "engine/core/Log.h"
#include "engine/core/StartHooks.h"
#include "home/MyHouse.h"
#include "services/analytics/Analytics.h"
#include "services/economy/CoinUtils.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace Game {
namespace {

// The initialiser runs for its side effect: it registers the reset hook during static
// initialisation. The value itself carries no meaning.
const bool registered = [] {
    Engine::StartHooks::Add(Engine::StartHooks::Phase::SubsystemRegistration, MyHouseHelper::SubsystemRegistration);
    return true;
}();

SaveData::MyHouseData& HouseData() { return SaveData::MyHouseDataSaver::Instance().Data(); }
void SaveHouseData() { SaveData::MyHouseDataSaver::Instance().Save(); }

template <typename Range>
bool Contains(const Range& range, int id) {
    return std::ranges::find(range, id) != std::ranges::end(range);
}

// These ids come from constants and not from the save, so a test for ownership has to ask both
// places.
bool IsInitialBlock(int blockId) { return Contains(Global::InitialUnlockBlockIDs, blockId); }
bool IsInitialProperty(int propertyId) { return Contains(Global::InitialUnlockPropertyIds, propertyId); }

// Spends a purchase's cost: coins first, then the caller's record.
void PayCoins(int cost, std::string_view reason) { CoinUtils::SaveCoin(CoinUtils::GetCoin() - cost, reason); }

} // namespace

// Drops the instance together with its masters and indexes, so Setup has to run again before the
// next use.
void MyHouseHelper::SubsystemRegistration() { ResetInstance(); }

void MyHouseHelper::Setup(Master::MyHouseBlockMasterJson myHouseBlockMasterJson,
                          Master::UpgradeMasterJson upgradeMasterJson, Master::PropertyMasterJson propertyMasterJson) {
    // The masters go on the heap before they are indexed, because the maps store pointers to their
    // rows. Moving the unique_ptr later leaves those rows where they are.
    auto masters = std::make_unique<const Masters>(
        Masters{std::move(myHouseBlockMasterJson), std::move(upgradeMasterJson), std::move(propertyMasterJson)});
    std::unordered_map<int, const RoomRow*> rooms;
    // The room index is built in a local map, so a repeated id throws before any member has
    // changed and the tables of the last Setup stay usable.
    for (const RoomRow& row : masters->rooms.Blocks)
        if (!rooms.emplace(row.BlockId, &row).second)
            throw std::invalid_argument(fmt::format("The room master repeats the room id {}.", row.BlockId));
    _myHouseBlockMasterDict = std::move(rooms);
    _upgradeBlockMasterDict.clear();
    _upgradeIdToBlockMasterDict.clear();
    _upgradeIdToContentMasterDict.clear();
    for (const UpgradeRow& row : masters->upgrades.Blocks) {
        // Unlike room ids in the room master, repeated ids here do not throw: the last row wins.
        // Each upgrade id leads both to its room's row and to its own content row.
        _upgradeBlockMasterDict[row.BlockId] = &row;
        for (const ContentRow& content : row.Contents) {
            _upgradeIdToBlockMasterDict[content.UpgradeId] = &row;
            _upgradeIdToContentMasterDict[content.UpgradeId] = &content;
        }
    }
    // Comes last: the assignment destroys the old masters, and by now no map points into them any
    // more.
    _masters = std::move(masters);
}

// Guards the methods that walk whole tables. Lookups through the maps do not pass here; before
// Setup the maps are empty and they answer nullptr.
const MyHouseHelper::Masters& MyHouseHelper::Current() const {
    if (!_masters)
        throw std::logic_error("MyHouseHelper is used before Setup.");
    return *_masters;
}

namespace {
// Uses find and not the index operator, which would insert an entry for an unknown id and cannot
// be used on a const map.
template <typename Map>
auto Lookup(const Map& map, int id) -> typename Map::mapped_type {
    const auto it = map.find(id);
    return it == map.end() ? nullptr : it->second;
}
} // namespace

const MyHouseHelper::RoomRow* MyHouseHelper::GetMyHouseBlockMasterByBlockId(int blockId) const {
    return Lookup(_myHouseBlockMasterDict, blockId);
}

const MyHouseHelper::UpgradeRow* MyHouseHelper::GetUpgradeBlockMasterByBlockId(int blockId) const {
    return Lookup(_upgradeBlockMasterDict, blockId);
}

const MyHouseHelper::UpgradeRow* MyHouseHelper::GetUpgradeBlockMasterByUpgradeId(int upgradeId) const {
    return Lookup(_upgradeIdToBlockMasterDict, upgradeId);
}

const MyHouseHelper::ContentRow* MyHouseHelper::GetUpgradeContentMasterByUpgradeId(int upgradeId) const {
    return Lookup(_upgradeIdToContentMasterDict, upgradeId);
}

// Extensions have no index, so this walks the table and the first match wins. It goes through
// Current and therefore throws before Setup, unlike the other row lookups.
const MyHouseHelper::ExtensionRow* MyHouseHelper::GetPropertyExtensionMasterByPropertyId(int propertyId) const {
    for (const ExtensionRow& row : Current().properties.Extensions)
        if (row.PropertyId == propertyId)
            return &row;
    return nullptr;
}

// 0 works as "no house" because houses are numbered from 1, so comparisons with a real house
// number simply fail.
int MyHouseHelper::HouseOfBlock(int blockId) const {
    const RoomRow* row = GetMyHouseBlockMasterByBlockId(blockId);
    return row ? row->HouseNum : 0;
}

// --- Houses ---

int MyHouseHelper::GetUnlockHouseCount() const {
    // House 1 is open from the start and has no entry in the list. An empty list thus means 1
    // house, and three entries mean 4.
    return static_cast<int>(HouseData().ExpandedBlockDataList.size()) + 1;
}

bool MyHouseHelper::IsUnlockHouse(int houseNum) const { return houseNum <= GetUnlockHouseCount(); }

// With one or two houses open, only the newest is judged and needs 12 completed rooms. From three
// on, every open house needs 18: counts of 18, 18 and 17 still answer false. ignoreCost skips the
// coin test alone, not the room counts.
bool MyHouseHelper::CanUnlockHouse(bool ignoreCost) const {
    if (!ignoreCost && CoinUtils::GetCoin() < Global::UnlockHouseCoin)
        return false;
    const int count = GetUnlockHouseCount();
    if (count <= 2)
        return GetUpgradeCompletedRoomCount(count) >= FirstHouseCompletedRooms;
    if (count >= Global::MaxHouse)
        return false;
    for (int house = 1; house <= count; ++house)
        if (GetUpgradeCompletedRoomCount(house) < LaterHouseCompletedRooms)
            return false;
    return true;
}

// Appending an empty entry is what opens the house. The coins and the completed rooms are not
// looked at here; CanUnlockHouse answers for those, and only the upper limit is enforced.
void MyHouseHelper::UnlockHouse() {
    SaveData::MyHouseData& data = HouseData();
    if (GetUnlockHouseCount() >= Global::MaxHouse) {
        Engine::Log::Error("Unable to unlock MyHouse any further.");
        return;
    }
    data.ExpandedBlockDataList.push_back({});
    SaveHouseData();
}

// all_of is true for an empty list, so an owned room with no upgrades to buy counts as completed.
bool MyHouseHelper::IsCompletedRoom(const UpgradeRow& row) const {
    return IsOwnedBlock(row.BlockId) &&
           std::ranges::all_of(row.Contents, [this](const ContentRow& c) { return IsUpgraded(c.UpgradeId); });
}

// Counts rows of the upgrade master, so a room without a row there never adds to the total, even
// when owned.
int MyHouseHelper::GetUpgradeCompletedRoomCount(int houseNum) const {
    return static_cast<int>(std::ranges::count_if(Current().upgrades.Blocks, [&](const UpgradeRow& row) {
        return HouseOfBlock(row.BlockId) == houseNum && IsCompletedRoom(row);
    }));
}

// --- Room blocks ---

bool MyHouseHelper::IsOwnedBlock(int blockId) const {
    return IsInitialBlock(blockId) || Contains(HouseData().UnlockBlockIDs, blockId);
}

// Initial rooms come first, then bought ones in the order of purchase. An id in both lists is
// taken once, so a room cannot appear twice.
std::vector<MyHouseHelper::RoomRow> MyHouseHelper::GetUnlockedMyHouseBlockMasterJsonList(int houseNum) const {
    std::vector<int> ids(Global::InitialUnlockBlockIDs.begin(), Global::InitialUnlockBlockIDs.end());
    for (int id : HouseData().UnlockBlockIDs)
        if (!Contains(ids, id))
            ids.push_back(id);
    std::vector<RoomRow> rows;
    for (int id : ids)
        if (const RoomRow* row = GetMyHouseBlockMasterByBlockId(id); row && row->HouseNum == houseNum)
            rows.push_back(*row);
    return rows;
}

// True while house 1 holds a single room although the player owns at least two for it. It compares
// owned rooms with those standing in the given house, not with the save.
bool MyHouseHelper::IsNeverPlacedBlock(const MyHouse& myHouse) const {
    return myHouse.HouseNum() == 1 && GetUnlockedMyHouseBlockMasterJsonList(1).size() >= 2 && myHouse.BlockCount() == 1;
}

// An empty list for house 1 is read as "nothing saved yet" and replaced by the initial rooms. For
// the other houses an empty list is a plain answer.
MyHouseHelper::BlockDataList MyHouseHelper::GetBlockData(int houseNumber) const {
    const SaveData::MyHouseData& data = HouseData();
    if (houseNumber == 1)
        return data.BlockData.empty()
                   ? BlockDataList(Global::InitialBlockDataList.begin(), Global::InitialBlockDataList.end())
                   : data.BlockData;
    // House 2 is entry 0, so house 3 reads entry 1. A number below 1 wraps to a huge index in the
    // cast, and the test that follows turns it away.
    const auto entry = static_cast<std::size_t>(houseNumber - 2);
    if (houseNumber > 1 && entry < data.ExpandedBlockDataList.size())
        return data.ExpandedBlockDataList[entry].BlockData;
    return {};
}

// The result has one list for each house up to MaxHouse, locked ones included, so the list of
// house n sits at index n - 1.
std::vector<MyHouseHelper::BlockDataList> MyHouseHelper::GetAllBlockDataList() const {
    std::vector<BlockDataList> lists;
    for (int house = 1; house <= Global::MaxHouse; ++house)
        lists.push_back(GetBlockData(house));
    return lists;
}

// Replaces the whole room list of the house; nothing is merged with the old one.
void MyHouseHelper::SaveBlockData(int houseNumber, BlockDataList blockData) {
    SaveData::MyHouseData& data = HouseData();
    if (houseNumber == 1) {
        data.BlockData = std::move(blockData);
    } else {
        const auto entry = static_cast<std::size_t>(houseNumber - 2);
        // A missing entry is refused and not created, because a new entry would raise
        // GetUnlockHouseCount and so open a house.
        if (houseNumber < 1 || entry >= data.ExpandedBlockDataList.size()) {
            Engine::Log::Error(
                fmt::format("ExpandedBlockDataList[{}] is not found. houseNumber={}", houseNumber - 2, houseNumber));
            return;
        }
        data.ExpandedBlockDataList[entry] = SaveData::ExpandedBlockData{std::move(blockData)};
    }
    SaveHouseData();
}

bool MyHouseHelper::CanAddAnyRooms() const {
    for (int house = 1; house <= GetUnlockHouseCount(); ++house)
        if (CanAddAnyRooms(house))
            return true;
    return false;
}

// Needs one room of this house that is not owned and costs no more than the coins in hand. Whether
// the house is unlocked is left to the overload above, which asks unlocked houses only.
bool MyHouseHelper::CanAddAnyRooms(int houseNum) const {
    const int coins = CoinUtils::GetCoin();
    return std::ranges::any_of(Current().rooms.Blocks, [&](const RoomRow& row) {
        return row.HouseNum == houseNum && !IsOwnedBlock(row.BlockId) && row.Cost <= coins;
    });
}

// All refusals come before the first write, so a false answer means that neither coins nor record
// changed. Too few coins is an ordinary refusal and is not logged.
bool MyHouseHelper::BuyBlock(int targetId) {
    const std::optional<RoomRow> row = Current().rooms.GetBlockMasterById(targetId);
    if (!row) {
        Engine::Log::Error(fmt::format("Not found. id={}", targetId));
        return false;
    }
    if (Contains(HouseData().UnlockBlockIDs, targetId)) {
        Engine::Log::Error(fmt::format("Already bought. id={}", targetId));
        return false;
    }
    if (CoinUtils::GetCoin() < row->Cost)
        return false;
    PayCoins(row->Cost, "BuyRoom");
    HouseData().UnlockBlockIDs.push_back(targetId);
    SaveHouseData();
    auto& analytics = SaveData::AnalyticsDataSaver::Instance();
    // The counter is raised and saved before it is reported, so the number sent includes this
    // purchase and carries on from earlier sessions.
    const int count = ++analytics.Data().AddRoomCount;
    analytics.Save();
    Analytics::AddRoom(targetId);
    Analytics::AddRoomCount(count);
    return true;
}

// --- Property extensions ---

bool MyHouseHelper::IsOwnedExtension(const ExtensionRow& row) const {
    // An initial extension comes with its house and needs no saved id: it is owned once the house
    // is unlocked. Other extensions are owned only through the bought list.
    if (IsInitialProperty(row.PropertyId))
        return IsUnlockHouse(row.HouseNum);
    return Contains(HouseData().UnlockPropertyIDs, row.PropertyId);
}

bool MyHouseHelper::IsUnlockedPropertyExtension(int id) const {
    if (const ExtensionRow* row = GetPropertyExtensionMasterByPropertyId(id))
        return IsOwnedExtension(*row);
    // An initial id without a row opens nothing; a bought one stays owned.
    return !IsInitialProperty(id) && Contains(HouseData().UnlockPropertyIDs, id);
}

bool MyHouseHelper::CanUnlockAnyProperties() const {
    for (int house = 1; house <= GetUnlockHouseCount(); ++house)
        if (CanUnlockAnyProperties(house))
            return true;
    return false;
}

// Locked initial extensions also pass as not owned here, so the overload without a number limits
// the question to unlocked houses.
bool MyHouseHelper::CanUnlockAnyProperties(int houseNum) const {
    const int coins = CoinUtils::GetCoin();
    return std::ranges::any_of(Current().properties.Extensions, [&](const ExtensionRow& row) {
        return row.HouseNum == houseNum && !IsOwnedExtension(row) && row.Cost <= coins;
    });
}

// Follows the same order as BuyBlock. The ownership test goes through IsUnlockedPropertyExtension,
// so an initial extension of an open house is refused as well as one bought earlier.
bool MyHouseHelper::BuyProperty(int targetId) {
    const std::optional<ExtensionRow> row = Current().properties.GetExtensionMasterJsonById(targetId);
    if (!row) {
        Engine::Log::Error(fmt::format("Not found. id={}", targetId));
        return false;
    }
    if (IsUnlockedPropertyExtension(targetId)) {
        Engine::Log::Error(fmt::format("Already bought. id={}", targetId));
        return false;
    }
    if (CoinUtils::GetCoin() < row->Cost)
        return false;
    PayCoins(row->Cost, "BuyProperty");
    HouseData().UnlockPropertyIDs.push_back(targetId);
    SaveHouseData();
    auto& analytics = SaveData::AnalyticsDataSaver::Instance();
    const int count = ++analytics.Data().ExpandPropertyCount;
    analytics.Save();
    Analytics::ExpandProperty(targetId);
    Analytics::ExpandPropertyCount(count);
    return true;
}

// nullopt means the id has no row, while an empty list means the extension exists but covers no
// cells.
std::optional<std::vector<Coordinate>> MyHouseHelper::GetPropertyCoordList(int id) const {
    const ExtensionRow* row = GetPropertyExtensionMasterByPropertyId(id);
    if (!row) {
        Engine::Log::Error(fmt::format("Not found. id={}", id));
        return std::nullopt;
    }
    std::vector<Coordinate> coords;
    coords.reserve(row->Coordinates.size());
    for (const auto& c : row->Coordinates)
        coords.push_back(Coordinate::Get(c.I, c.J));
    return coords;
}

// Gathers the cells of all owned extensions of the house in master order. A cell named by two
// extensions would appear twice.
std::vector<Coordinate> MyHouseHelper::GetUnlockPropertyCoordList(int houseNum) const {
    std::vector<Coordinate> coords;
    for (const ExtensionRow& row : Current().properties.Extensions)
        if (row.HouseNum == houseNum && IsOwnedExtension(row))
            for (const auto& c : row.Coordinates)
                coords.push_back(Coordinate::Get(c.I, c.J));
    return coords;
}

// Includes the initial extensions of an unlocked house, so the count can be above 0 before
// anything is bought.
int MyHouseHelper::GetUnlockedPropertyCount(int houseNum) const {
    return static_cast<int>(std::ranges::count_if(Current().properties.Extensions, [&](const ExtensionRow& row) {
        return row.HouseNum == houseNum && IsOwnedExtension(row);
    }));
}

} // namespace Game
