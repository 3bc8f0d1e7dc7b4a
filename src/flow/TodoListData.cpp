/*
 * Builds to-do entries by asking one source after another and stopping at the first that has
 * something to offer. For a house, open upgrades may give many entries, while a room or a ground
 * extension gives at most one. The list for all houses repeats that choice house by house, and the
 * single-upgrade lookup shares UpgradeEntry with it. Ownership is asked of MyHouseHelper at each
 * call and nothing is cached.
 */
#include "flow/TodoListData.h"

#include "data/localization/LocalizationManager.h"
#include "engine/core/Log.h"
#include "home/MyHouseHelper.h"

#include <algorithm>
#include <fmt/format.h>
#include <iterator>

namespace Game::TodoListData {

namespace {

using UI::TodoUpgradeData;
using UI::TodoUpgradeType;

VerdiloxTeamQuil::LocalizationManager& Texts() { return VerdiloxTeamQuil::LocalizationManager::Instance(); }

// Goes from the content row to the block row and from there to the room, which supplies the house
// number and title; cost, description and id come from the content row. A missing block row is
// logged, a missing room is not.
std::optional<TodoUpgradeData> UpgradeEntry(const MyHouseHelper::ContentRow& content) {
    const MyHouseHelper& helper = MyHouseHelper::Instance();
    const MyHouseHelper::UpgradeRow* upgrade = helper.GetUpgradeBlockMasterByUpgradeId(content.UpgradeId);
    if (!upgrade) {
        Engine::Log::Error(fmt::format("BlockMaster not found. UpgradeId: {}", content.UpgradeId));
        return std::nullopt;
    }
    const MyHouseHelper::RoomRow* room = helper.GetMyHouseBlockMasterByBlockId(upgrade->BlockId);
    if (!room)
        return std::nullopt;
    return TodoUpgradeData{.BgNum = room->HouseNum,
                           .BlockId = upgrade->BlockId,
                           .Cost = content.Cost,
                           .Desc = Texts().Get(content.DescKey),
                           .HouseNum = room->HouseNum,
                           .Title = Texts().Get(room->DisplayKey),
                           .Type = TodoUpgradeType::Upgrade,
                           .UpgradeId = content.UpgradeId};
}

std::vector<TodoUpgradeData> Upgrades(int houseNum) {
    std::vector<TodoUpgradeData> entries;
    // Upgrades whose rows are incomplete drop out here. If that leaves none, the house counts as
    // having no open upgrades and the next tier is tried.
    for (const MyHouseHelper::ContentRow& content : MyHouseHelper::Instance().GetOpenUpgradeList(houseNum))
        if (std::optional<TodoUpgradeData> entry = UpgradeEntry(content))
            entries.push_back(std::move(*entry));
    return entries;
}

std::optional<TodoUpgradeData> RoomToAdd(const Master::MyHouseBlockMasterJson& rooms, int houseNum) {
    const MyHouseHelper& helper = MyHouseHelper::Instance();
    // The search follows the table, so the order of its rows decides which unowned room is offered
    // next.
    const auto room = std::ranges::find_if(
        rooms.Blocks, [&](const auto& row) { return row.HouseNum == houseNum && !helper.IsOwnedBlock(row.BlockId); });
    if (room == rooms.Blocks.end())
        return std::nullopt;
    // BlockId, Cost and UpgradeId are not set and keep the struct's defaults; the entry tells the
    // room by its title only.
    return TodoUpgradeData{.BgNum = houseNum,
                           .Desc = Texts().Get("UPG_ADDROOM"),
                           .HouseNum = houseNum,
                           .Title = Texts().GetBlockName(room->BlockNameKey),
                           .Type = TodoUpgradeType::AddRoom};
}

std::optional<TodoUpgradeData> GroundToExtend(const Master::PropertyMasterJson& properties, int houseNum) {
    const MyHouseHelper& helper = MyHouseHelper::Instance();
    // Only the existence of a locked extension matters: the entry has fixed texts and carries no
    // property id, so two locked extensions still make one entry.
    const bool any = std::ranges::any_of(properties.Extensions, [&](const auto& row) {
        return row.HouseNum == houseNum && !helper.IsUnlockedPropertyExtension(row.PropertyId);
    });
    if (!any)
        return std::nullopt;
    return TodoUpgradeData{.BgNum = houseNum,
                           .Desc = Texts().Get("UPG_PROPERTY_DESC"),
                           .HouseNum = houseNum,
                           .Title = Texts().Get("UPG_PROPERTY"),
                           .Type = TodoUpgradeType::Property};
}

} // namespace

std::vector<TodoUpgradeData> GetUIUpgradeDataList(const Masters& masters, int houseNum) {
    std::vector<TodoUpgradeData> entries = Upgrades(houseNum);
    if (!entries.empty())
        return entries;
    std::optional<TodoUpgradeData> next = RoomToAdd(masters.rooms, houseNum);
    // Ground is looked at only when each room of the house is owned. With no upgrades, one unowned
    // room and one locked extension, the list holds just the room.
    if (!next)
        next = GroundToExtend(masters.properties, houseNum);
    if (next)
        entries.push_back(std::move(*next));
    return entries;
}

std::vector<TodoUpgradeData> GetUIUpgradeDataList(const Masters& masters) {
    std::vector<TodoUpgradeData> entries;
    // House numbers start at 1, so the count itself is included: a count of 2 covers houses 1 and
    // 2, and 0 gives an empty list. Each house picks its tier alone, so upgrades of one can stand
    // beside a room to add for another.
    for (int house = 1; house <= MyHouseHelper::Instance().GetUnlockHouseCount(); ++house)
        std::ranges::move(GetUIUpgradeDataList(masters, house), std::back_inserter(entries));
    return entries;
}

std::optional<TodoUpgradeData> GetUIUpgradeData(int upgradeId) {
    const MyHouseHelper::ContentRow* content = MyHouseHelper::Instance().GetUpgradeContentMasterByUpgradeId(upgradeId);
    // Testing the block row here too keeps an unknown id quiet, since UpgradeEntry would log an
    // error for it.
    if (!content || !MyHouseHelper::Instance().GetUpgradeBlockMasterByUpgradeId(upgradeId))
        return std::nullopt;
    return UpgradeEntry(*content);
}

} // namespace Game::TodoListData
