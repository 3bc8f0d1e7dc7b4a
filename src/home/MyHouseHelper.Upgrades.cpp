// MyHouseHelper: bought upgrades, their patterns, storage and placement, and the template names of prop looks.
#include "home/MyHouseHelper.h"

#include "data/save/Savers.h"
#include "engine/core/Log.h"
#include "home/content/HouseCatalog.h"
#include "services/economy/CoinUtils.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace Game {
namespace {

// Asked for anew at each use, so no method here works on a record held from an earlier call.
SaveData::MyHouseData& HouseData() { return SaveData::MyHouseDataSaver::Instance().Data(); }
void SaveHouseData() { SaveData::MyHouseDataSaver::Instance().Save(); }

std::string NotFound(int upgradeId) { return fmt::format("Not found. upgradeId={}", upgradeId); }

std::string VectorText(glm::vec3 v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); }

// The pointer leads into the vector itself, so a write through it changes the save record. It
// holds only until the list next grows or shrinks. Were an id repeated, the first entry would win.
template <typename Entry>
Entry* FindById(std::vector<Entry>& entries, int id) {
    const auto it = std::ranges::find(entries, id, &Entry::Id);
    return it == entries.end() ? nullptr : &*it;
}

} // namespace

// An entry in UpgradeDataList is itself the proof of purchase: IsUpgraded only tests this pointer
// for null. Upgrade may move the entries when it appends, so the result must not be kept across
// that call.
const SaveData::UpgradeData* MyHouseHelper::GetUpgradeData(int upgradeId) const {
    return FindById(HouseData().UpgradeDataList, upgradeId);
}

SaveData::UpgradeData* MyHouseHelper::FindUpgradeData(int upgradeId) {
    return FindById(HouseData().UpgradeDataList, upgradeId);
}

// Serves the two storage operations: the throw comes before the flag is written or the record
// saved.
SaveData::UpgradeData& MyHouseHelper::UpgradeDataOrThrow(int upgradeId) {
    if (SaveData::UpgradeData* data = FindUpgradeData(upgradeId))
        return *data;
    throw std::runtime_error(NotFound(upgradeId));
}

// 0 stands both for an upgrade not bought and for one bought with pattern 0 selected;
// SelectedPropPrefabName treats the two alike.
int MyHouseHelper::GetSelectedPattern(int upgradeId) const {
    const SaveData::UpgradeData* data = GetUpgradeData(upgradeId);
    return data ? data->SelectedPattern : 0;
}

bool MyHouseHelper::GetInStorage(int upgradeId) const {
    const SaveData::UpgradeData* data = GetUpgradeData(upgradeId);
    return data && data->InStorage;
}

// Entries are made by SetPositionAndRotation, not by Upgrade, so a bought upgrade may well have
// none and callers must expect nullptr.
const SaveData::PositionData* MyHouseHelper::GetPositionData(int upgradeId) const {
    return FindById(HouseData().PositionDataList, upgradeId);
}

// Records the purchase and takes no coins itself. A second call for the same id leaves the first
// entry and its pattern as they are and saves nothing, which keeps the ids unique for FindById.
void MyHouseHelper::Upgrade(int upgradeId, int selectPattern) {
    if (IsUpgraded(upgradeId)) {
        Engine::Log::Error(fmt::format("Already exist. upgradeId={}", upgradeId));
        return;
    }
    HouseData().UpgradeDataList.push_back(
        {.Id = upgradeId, .SelectedPattern = selectPattern, .UnlockRewardPatterns = {}, .InStorage = false});
    Engine::Log::Info(fmt::format("Upgraded. {}", upgradeId));
    SaveHouseData();
}

void MyHouseHelper::ChangeSelectPattern(int upgradeId, int selectedPattern) {
    SaveData::UpgradeData* data = FindUpgradeData(upgradeId);
    if (!data) {
        Engine::Log::Error(NotFound(upgradeId));
        return;
    }
    data->SelectedPattern = selectedPattern;
    Engine::Log::Info(fmt::format("ChangeSelectPattern. {}", upgradeId));
    SaveHouseData();
}

// Adds the pattern to the unlocked ones without selecting it; ChangeSelectPattern does the
// selecting. The duplicate test keeps a pattern from entering the list twice.
void MyHouseHelper::UnlockRewardPattern(int upgradeId, int selectedPattern) {
    SaveData::UpgradeData* data = FindUpgradeData(upgradeId);
    if (!data) {
        Engine::Log::Error(NotFound(upgradeId));
        return;
    }
    if (std::ranges::find(data->UnlockRewardPatterns, selectedPattern) != data->UnlockRewardPatterns.end()) {
        Engine::Log::Error(
            fmt::format("UnlockRewardPattern pattern {} is already exist. id={}", selectedPattern, upgradeId));
        return;
    }
    data->UnlockRewardPatterns.push_back(selectedPattern);
    Engine::Log::Info(fmt::format("UnlockRewardPatterns. id={} pattern={}", upgradeId, selectedPattern));
    SaveHouseData();
}

// Keeps the order of the request. With 2, 3 and 5 requested and 3 unlocked, the answer is 2 and 5.
// An upgrade not bought has unlocked nothing, so the whole request comes back.
std::vector<int> MyHouseHelper::GetLockedRewardPatterns(int upgradeId,
                                                        const std::vector<int>& requestRewardPatterns) const {
    const SaveData::UpgradeData* data = GetUpgradeData(upgradeId);
    if (!data)
        return requestRewardPatterns;
    std::vector<int> locked;
    for (int pattern : requestRewardPatterns)
        if (std::ranges::find(data->UnlockRewardPatterns, pattern) == data->UnlockRewardPatterns.end())
            locked.push_back(pattern);
    return locked;
}

// Only the flag changes. The purchase, its pattern and its position entry stay in the record, so
// TakeOutStorage finds them as they were.
void MyHouseHelper::PutInStorage(int upgradeId) {
    UpgradeDataOrThrow(upgradeId).InStorage = true;
    Engine::Log::Info(fmt::format("PutInStorage. {}", upgradeId));
    SaveHouseData();
}

void MyHouseHelper::TakeOutStorage(int upgradeId) {
    UpgradeDataOrThrow(upgradeId).InStorage = false;
    Engine::Log::Info(fmt::format("TakeOutStorage. {}", upgradeId));
    SaveHouseData();
}

// Refuses an upgrade not bought, so no position entry is made for something the player does not
// have. The log shows two lines for a first placement and one for a later move.
void MyHouseHelper::SetPositionAndRotation(int upgradeId, glm::vec3 localPosition, glm::vec3 eulerAngles) {
    if (!IsUpgraded(upgradeId)) {
        Engine::Log::Error(NotFound(upgradeId));
        return;
    }
    std::vector<SaveData::PositionData>& positions = HouseData().PositionDataList;
    SaveData::PositionData* entry = FindById(positions, upgradeId);
    if (!entry) {
        positions.push_back({.Id = upgradeId, .LocalPos = localPosition, .EulerAngles = eulerAngles});
        // The entry is taken from the list after push_back, which may have moved the storage. From
        // here on new and existing entries share one path.
        entry = &positions.back();
        Engine::Log::Info(fmt::format("Add Position Data. upgradeId={} localPosition={} eulerAngles={}", upgradeId,
                                      VectorText(localPosition), VectorText(eulerAngles)));
    }
    entry->LocalPos = localPosition;
    entry->EulerAngles = eulerAngles;
    Engine::Log::Info(fmt::format("SetPosition. localPosition={} eulerAngles={}", VectorText(localPosition),
                                  VectorText(eulerAngles)));
    SaveHouseData();
}

bool MyHouseHelper::IsFirstUpgrade() const { return HouseData().UpgradeDataList.empty(); }

// Counts purchases in the save, those in storage included. An upgrade id the master no longer has
// is passed over, and a room without a master row belongs to house 0, which matches no real house.
int MyHouseHelper::GetUpgradedCount(int houseNum) const {
    return static_cast<int>(std::ranges::count_if(HouseData().UpgradeDataList, [&](const SaveData::UpgradeData& d) {
        const UpgradeRow* row = GetUpgradeBlockMasterByUpgradeId(d.Id);
        return row && HouseOfBlock(row->BlockId) == houseNum;
    }));
}

// Walks the upgrade master and not the save, so the result follows master order. A room needs to
// be owned, not placed, and the cost plays no part. The rows are copies and outlive the next
// Setup.
std::vector<MyHouseHelper::ContentRow> MyHouseHelper::GetOpenUpgradeList(int houseNum) const {
    std::vector<ContentRow> open;
    for (const UpgradeRow& row : Current().upgrades.Blocks) {
        if (HouseOfBlock(row.BlockId) != houseNum || !IsOwnedBlock(row.BlockId))
            continue;
        for (const ContentRow& content : row.Contents)
            if (!IsUpgraded(content.UpgradeId))
                open.push_back(content);
    }
    return open;
}

std::vector<MyHouseHelper::ContentRow> MyHouseHelper::GetOpenUpgradeList() const {
    std::vector<ContentRow> open;
    for (int house = 1; house <= GetUnlockHouseCount(); ++house)
        std::ranges::move(GetOpenUpgradeList(house), std::back_inserter(open));
    return open;
}

// The list it searches covers unlocked houses only, so a locked house answers false even if one of
// its rooms is owned. A cost equal to the coins still counts: 500 coins are enough for a cost of
// 500.
bool MyHouseHelper::CanUpgradeAny(int houseNum) const {
    const int coins = CoinUtils::GetCoin();
    return std::ranges::any_of(GetOpenUpgradeList(), [&](const ContentRow& content) {
        const UpgradeRow* row = GetUpgradeBlockMasterByUpgradeId(content.UpgradeId);
        return row && HouseOfBlock(row->BlockId) == houseNum && content.Cost <= coins;
    });
}

bool MyHouseHelper::CanUpgradeAny() const {
    for (int house = 1; house <= GetUnlockHouseCount(); ++house)
        if (CanUpgradeAny(house))
            return true;
    return false;
}

// --- Template names of prop looks ---

// The catalogue that makes the looks names them; the helper asks it, so the two never disagree.
bool MyHouseHelper::HasDefaultProp(std::string_view upgradedName) { return HouseContent::HasDefaultLook(upgradedName); }

std::string MyHouseHelper::ConvertPropPrefabName(std::string_view blockName, std::string_view upgradedName,
                                                 int selectedPattern) {
    return HouseContent::LookName(blockName, upgradedName, selectedPattern);
}

// A pattern other than 0 always gives a name. Pattern 0 gives one only if the prop has a default
// look; without it there is nothing to load, hence nullopt.
std::optional<std::string> MyHouseHelper::SelectedPropPrefabName(const RoomRow& room, const ContentRow& content) const {
    if (const int pattern = GetSelectedPattern(content.UpgradeId); pattern != 0)
        return ConvertPropPrefabName(room.PrefabName, content.PropName, pattern);
    if (HasDefaultProp(content.PropName))
        return ConvertPropPrefabName(room.PrefabName, content.PropName, 0);
    return std::nullopt;
}

// Upgrades not bought are included on purpose of the rule above: they read as pattern 0 and yield
// their default look if there is one. Those in storage are not filtered out either. The set merges
// equal names.
std::set<std::string> MyHouseHelper::GetLoadPropPrefabNamesSelectedPattern(int blockId) const {
    std::set<std::string> names;
    const RoomRow* room = GetMyHouseBlockMasterByBlockId(blockId);
    const UpgradeRow* row = GetUpgradeBlockMasterByBlockId(blockId);
    if (!room || !row)
        return names;
    for (const ContentRow& content : row->Contents)
        if (std::optional<std::string> name = SelectedPropPrefabName(*room, content))
            names.insert(std::move(*name));
    return names;
}

// The same choice for a single upgrade, so the set holds one name or none. It is empty too when
// the room or the upgrade has no master row.
std::set<std::string> MyHouseHelper::GetLoadPropPrefabNamesSelectedPattern(int blockId, int upgradedId) const {
    const RoomRow* room = GetMyHouseBlockMasterByBlockId(blockId);
    const ContentRow* content = GetUpgradeContentMasterByUpgradeId(upgradedId);
    if (!room || !content)
        return {};
    if (std::optional<std::string> name = SelectedPropPrefabName(*room, *content))
        return {std::move(*name)};
    return {};
}

std::set<std::string> MyHouseHelper::GetLoadPropPrefabNamesAllPattern(int blockId, int upgradedId,
                                                                      int patternMax) const {
    std::set<std::string> names;
    const RoomRow* room = GetMyHouseBlockMasterByBlockId(blockId);
    const ContentRow* content = GetUpgradeContentMasterByUpgradeId(upgradedId);
    if (!room || !content)
        return names;
    // Pattern 0 is listed only when a default look exists. With patternMax = 3 this gives 0, 1, 2,
    // 3 for a prop with a default look and 1, 2, 3 for one without; patternMax itself is included.
    for (int pattern = HasDefaultProp(content->PropName) ? 0 : 1; pattern <= patternMax; ++pattern)
        names.insert(ConvertPropPrefabName(room->PrefabName, content->PropName, pattern));
    return names;
}

} // namespace Game
