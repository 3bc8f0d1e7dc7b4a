#pragma once
// EditBlocks: the floor plan's part of the home builder. It makes the edit group of a house and the edit blocks of
// its bought rooms, which wait in the tray, and turns a valid drop of one into a placed room with its furniture.
// New edit blocks are not fixed, so a press on one first scrolls the tray; held still or pulled up, it lifts.
// Contract: MyHouseHelper::Setup comes first; CreateUnlockedEditBlockAsync adds only the rooms the group lacks.
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "flow/floorplan/EditBlockGroup.h"
#include "home/MyHouse.h"

#include <string>

namespace Game::EditBlocks {

EditBlockGroup& CreateEditBlockGroup(MyHouse& myHouse, Engine::Transform* editBlockParent);
Engine::Task<> CreateUnlockedEditBlockAsync(Engine::Ref<EditBlockGroup> editBlockGroup, Engine::Ref<MyHouse> myHouse,
                                            Engine::CancellationToken ct);
MyHouseBlock& CreateEditBlock(const MyHouseBlock::MasterRow& blockMasterJson, const std::string& displayKey,
                              const std::string& prefabName, MyHouse& myHouse);
void OnFixedEditBlock(const MyHouseBlock::MasterRow& blockMasterJson, const std::string& displayKey,
                      const std::string& blockName, MyHouse& myHouse, Coordinate coordinate);

} // namespace Game::EditBlocks
