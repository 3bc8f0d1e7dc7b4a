#pragma once
// StorageDataList: the storage dialog's entries for one house: its stored props in the order they were bought,
// each with its room's title and its own storage text in the player's language, read afresh at every call.
#include "ui/house/StorageCell.h"

#include <vector>

namespace Game {

std::vector<UI::StorageData> GetUIStorageDataList(int houseNum);

} // namespace Game
