/*
 * Joins the saved upgrades with three master rows each: the upgrade's block row, its content row
 * and the room that the block row points to. The save holds the props of all houses in one list,
 * so the house is known only after the room is found.
 */
#include "flow/StorageDataList.h"

#include "data/localization/LocalizationManager.h"
#include "data/save/Savers.h"
#include "engine/core/Log.h"
#include "home/MyHouseHelper.h"

#include <fmt/format.h>

namespace Game {

std::vector<UI::StorageData> GetUIStorageDataList(int houseNum) {
    const MyHouseHelper& helper = MyHouseHelper::Instance();
    VerdiloxTeamQuil::LocalizationManager& texts = VerdiloxTeamQuil::LocalizationManager::Instance();
    std::vector<UI::StorageData> list;
    for (const SaveData::UpgradeData& upgrade : SaveData::MyHouseDataSaver::Instance().Data().UpgradeDataList) {
        if (!upgrade.InStorage)
            continue;
        const MyHouseHelper::UpgradeRow* row = helper.GetUpgradeBlockMasterByUpgradeId(upgrade.Id);
        // This test comes before the room lookup, which needs the row's BlockId. One bad id costs
        // only its own entry.
        if (!row) {
            Engine::Log::Error(fmt::format("BlockMaster not found. UpgradeId: {}", upgrade.Id));
            continue;
        }
        const MyHouseHelper::ContentRow* content = helper.GetUpgradeContentMasterByUpgradeId(upgrade.Id);
        const MyHouseHelper::RoomRow* room = helper.GetMyHouseBlockMasterByBlockId(row->BlockId);
        // A prop of another house is an ordinary case and is passed over without a message, as is
        // one that lacks its content or room row.
        if (!content || !room || room->HouseNum != houseNum)
            continue;
        list.push_back(
            {.Desc = texts.Get(content->StorageKey), .Title = texts.Get(room->DisplayKey), .UpgradeId = upgrade.Id});
    }
    return list;
}

} // namespace Game
