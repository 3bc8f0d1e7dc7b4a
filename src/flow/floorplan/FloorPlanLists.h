#pragma once
// FloorPlanLists: what the room shop and the extension overlay show, built afresh from the masters and the save at
// each call. The room shop lists every room of the house but the first one, bought rooms marked owned; the overlay
// lists every extension not yet bought, of every house, locked before level 10 or while none of its neighbours is
// owned.
#include "data/master/HouseMasterJson.h"
#include "home/MyHouseGroup.h"
#include "ui/house/UIAddRoom.h"
#include "ui/house/UIPropertyExtension.h"

#include <vector>

namespace Game::FloorPlanLists {

std::vector<UI::UIAddRoom::AddRoomData> GetUIAddRoomDataList(const Master::MyHouseBlockMasterJson& rooms, int houseNum);
std::vector<UI::UIPropertyExtension::ExtensionData>
GetUIPropertyExtensionDataList(const Master::PropertyMasterJson& properties, const MyHouseGroup& myHouseGroup);

} // namespace Game::FloorPlanLists
