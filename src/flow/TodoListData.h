#pragma once
// TodoListData: the entries of the house to-do list, built afresh from the masters and the save at each call, texts
// looked up at that moment. Per house, in tiers: its open upgrades; else its first room still to buy; else its
// first extension still to buy; else nothing. Rooms and ground are offered whatever the coins.
// Misuse: calling before MyHouseHelper's Setup with the same masters.
#include "data/master/HouseMasterJson.h"
#include "ui/house/TodoUpgradeData.h"

#include <optional>
#include <vector>

namespace Game::TodoListData {

struct Masters {
    const Master::MyHouseBlockMasterJson& rooms;
    const Master::PropertyMasterJson& properties;
};

// Houses 1 up to the unlocked count, in house order.
std::vector<UI::TodoUpgradeData> GetUIUpgradeDataList(const Masters& masters);
std::vector<UI::TodoUpgradeData> GetUIUpgradeDataList(const Masters& masters, int houseNum);
// The entry of an upgrade just bought; none for −1 or an id without rows.
std::optional<UI::TodoUpgradeData> GetUIUpgradeData(int upgradeId);

} // namespace Game::TodoListData
