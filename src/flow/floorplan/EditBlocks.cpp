#include "flow/floorplan/EditBlocks.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "home/MyHouseBuilder.h"
#include "home/MyHouseHelper.h"
#include "ui/house/UIHomeBlockScroll.h"

#include <set>
#include <vector>

namespace Game::EditBlocks {
namespace {

// The tray must not scroll while a block is being dragged; OnMoveEndEditBlock lets it scroll
// again, so the two have to stay paired.
void OnMoveBeginEditBlock() {
    if (UI::UIHomeBlockScroll* tray = UI::UIHomeBlockScroll::Instance())
        tray->DisableScroll();
}

void OnMoveEndEditBlock() {
    if (UI::UIHomeBlockScroll* tray = UI::UIHomeBlockScroll::Instance())
        tray->EnableScroll();
}

} // namespace

EditBlockGroup& CreateEditBlockGroup(MyHouse& myHouse, Engine::Transform* editBlockParent) {
    Engine::GameObject& object = myHouse.GameObject().Scene().CreateObject("EditBlockGroup", editBlockParent);
    auto& group = object.AddComponent<EditBlockGroup>();
    group.SetMyHouse(myHouse);
    return group;
}

Engine::Task<> CreateUnlockedEditBlockAsync(Engine::Ref<EditBlockGroup> editBlockGroup, Engine::Ref<MyHouse> myHouse,
                                            Engine::CancellationToken ct) {
    const MyHouseHelper& helper = MyHouseHelper::Instance();
    std::vector<MyHouseHelper::RoomRow> rows;
    for (const MyHouseHelper::RoomRow& row : helper.GetUnlockedMyHouseBlockMasterJsonList(myHouse->HouseNum()))
        if (!editBlockGroup->HasBlock(row.BlockId))
            rows.push_back(row);
    // A set, so that rooms sharing a template ask for it once.
    std::set<std::string> names;
    for (const MyHouseHelper::RoomRow& row : rows)
        names.insert(row.PrefabName);
    // CreateEditBlock fetches its template without waiting, so all of them have to be loaded
    // before the loop below.
    co_await MyHouseBuilder::BlockLoader().Preload(names, ct);
    UI::UIHomeBlockScroll& tray = *UI::UIHomeBlockScroll::Instance();
    for (const MyHouseHelper::RoomRow& row : rows) {
        MyHouseBlock& block =
            CreateEditBlock(MyHouseBuilder::UpgradeRowOf(row.BlockId), row.BlockNameKey, row.PrefabName, *myHouse);
        // The placeholder is sized from the block's width, which is why the block is made first.
        Engine::Transform& trace = tray.CreateTraceUI(block.BlockWidth(), MyHouseBuilder::BlockScaleOnUi);
        block.SetToOnUI(trace.GameObject(), glm::vec3(MyHouseBuilder::BlockScaleOnUi));
        editBlockGroup->AppendBlock(block);
    }
}

MyHouseBlock& CreateEditBlock(const MyHouseBlock::MasterRow& blockMasterJson, const std::string& displayKey,
                              const std::string& prefabName, MyHouse& myHouse) {
    Engine::Ref<Engine::GameObject> object = MyHouseBuilder::BlockLoader().GetBlockPrefab(prefabName).Instantiate();
    auto* block = object ? object->GetComponent<MyHouseBlock>() : nullptr;
    // Covers both a failed instantiation and a template without a MyHouseBlock. The error ends the
    // caller's loop; blocks appended before it stay in the group, and a later call passes over
    // them.
    if (!block)
        throw std::runtime_error("The template " + prefabName + " cannot be made.");
    block->Setup(blockMasterJson, false);
    block->SetBlockName(displayKey);
    block->SetGrid(myHouse.Grid());
    block->OnMoveBeginCallback = OnMoveBeginEditBlock;
    block->OnMoveEndCallback = [](bool, MyHouseBlock&) { OnMoveEndEditBlock(); };
    const Engine::Ref<MyHouse> house(myHouse);
    // The callback runs long after this call has returned, so the row and names are captured by
    // value. The house is held as a Ref, and a drop after its destruction does nothing.
    block->OnFixedForUI = [blockMasterJson, displayKey, prefabName, house](Coordinate coordinate) {
        if (house)
            OnFixedEditBlock(blockMasterJson, displayKey, prefabName, *house, coordinate);
    };
    for (MyHouseBlockCell* cell : block->BlockCells()) {
        // Each cell's coordinate is derived from where the cell stands at this moment, measured on
        // the house's grid.
        cell->SetCoordinate(myHouse.Grid().ConvertToCoordinate(cell->Position()));
        cell->ShowFloorPlan();
    }
    return *block;
}

// Builds a separate, real room at the coordinate; the edit block itself is not converted. Once the
// house counts the new room, EditBlockGroup's check finds its id and hides the edit block.
void OnFixedEditBlock(const MyHouseBlock::MasterRow& blockMasterJson, const std::string& displayKey,
                      const std::string& blockName, MyHouse& myHouse, Coordinate coordinate) {
    MyHouseBlock& block = MyHouseBuilder::CreateBlock(blockMasterJson, displayKey, blockName, myHouse, coordinate.I(),
                                                      coordinate.J(), myHouse.Grid());
    myHouse.BlockCollection().AppendBlock(block);
    const std::string roomName = blockName + "_Room";
    // The room and its props are loaded synchronously because this runs inside a plain callback
    // that cannot wait. Both loads come before CreateRoom, which is given the same name: a block
    // "A" uses the room "A_Room".
    MyHouseBuilder::RoomLoader().LoadSync(roomName);
    MyHouseBuilder::PropLoader().LoadSync(
        MyHouseHelper::Instance().GetLoadPropPrefabNamesSelectedPattern(blockMasterJson.BlockId));
    block.SetRoom(MyHouseBuilder::CreateRoom(blockMasterJson, roomName, block.BlockCellSize()));
    block.SwitchFloorPlanView();
}

} // namespace Game::EditBlocks
