#include "flow/floorplan/FloorPlanLists.h"

#include "data/Global.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/Savers.h"
#include "home/MyHouseHelper.h"

#include <algorithm>

namespace Game::FloorPlanLists {
namespace {

// Extension cells lie just under the grid, so the grid's own marks stay on top.
constexpr float BelowGrid = 0.003f;

template <typename Range>
bool Contains(const Range& range, int id) {
    return std::ranges::find(range, id) != std::ranges::end(range);
}

} // namespace

std::vector<UI::UIAddRoom::AddRoomData> GetUIAddRoomDataList(const Master::MyHouseBlockMasterJson& rooms,
                                                             int houseNum) {
    const std::vector<int>& bought = SaveData::MyHouseDataSaver::Instance().Data().UnlockBlockIDs;
    auto& texts = VerdiloxTeamQuil::LocalizationManager::Instance();
    std::vector<UI::UIAddRoom::AddRoomData> list;
    for (const auto& row : rooms.Blocks) {
        if (row.HouseNum != houseNum || Contains(Global::InitialUnlockBlockIDs, row.BlockId))
            continue;
        list.push_back({.BlockPrefabName = row.PrefabName,
                        .Cost = row.Cost,
                        .Id = row.BlockId,
                        .Owned = Contains(bought, row.BlockId),
                        .Title = texts.GetBlockName(row.BlockNameKey)});
    }
    return list;
}

std::vector<UI::UIPropertyExtension::ExtensionData>
GetUIPropertyExtensionDataList(const Master::PropertyMasterJson& properties, const MyHouseGroup& myHouseGroup) {
    const MyHouseHelper& houses = MyHouseHelper::Instance();
    const bool levelReached = SaveData::PlayerDataSaver::Instance().Data().Level >= Global::PropertyUnlockLevel;
    std::vector<UI::UIPropertyExtension::ExtensionData> list;
    for (const auto& row : properties.Extensions) {
        if (houses.IsUnlockedPropertyExtension(row.PropertyId))
            continue;
        const Grid& grid = myHouseGroup.GetMyHouse(row.HouseNum).Grid();
        const glm::vec3 a = grid.ConvertToWorldPosition({row.MinI, row.MinJ});
        const glm::vec3 b = grid.ConvertToWorldPosition({row.MinI + row.Width - 1, row.MinJ + row.Height - 1});
        const bool neighbourOwned =
            std::ranges::any_of(row.Neighbors, [&](int id) { return houses.IsUnlockedPropertyExtension(id); });
        list.push_back({.Cost = row.Cost,
                        .Height = static_cast<float>(row.Height),
                        .Id = row.PropertyId,
                        .Locked = !levelReached || !neighbourOwned,
                        .Position = (a + b) / 2.0f - glm::vec3(0, BelowGrid, 0),
                        .Width = static_cast<float>(row.Width)});
    }
    return list;
}

} // namespace Game::FloorPlanLists
