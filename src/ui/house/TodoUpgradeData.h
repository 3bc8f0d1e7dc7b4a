#pragma once
// The to-do list's records: one entry a row shows, and what the list answers.
#include <string>

namespace Game::UI {

enum class TodoUpgradeType { Upgrade = 0, AddRoom = 1, Property = 2 };

struct TodoUpgradeData {
    int BgNum = 1; // the house whose colour the row wears, 1 to 5
    int BlockId = 0;
    int Cost = 0; // 0 or less: the row shows no price
    std::string Desc;
    int HouseNum = 1;
    std::string Title;
    TodoUpgradeType Type = TodoUpgradeType::Upgrade;
    int UpgradeId = 0;
};

} // namespace Game::UI
