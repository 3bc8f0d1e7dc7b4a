#include "home/MyHouseBuilder.h"

#include "board/PrefabMap.h"
#include "engine/core/Log.h"
#include "engine/core/StartHooks.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "home/MyHouseHelper.h"

#include <algorithm>
#include <fmt/format.h>
#include <memory>
#include <set>
#include <stdexcept>

namespace Game {
namespace {

struct Loaders {
    MyHouseBlockLoader block;
    MyHouseRoomLoader room;
    MyHousePropLoader prop;
};

std::unique_ptr<Loaders>& LoadersSlot() {
    static std::unique_ptr<Loaders> loaders;
    return loaders;
}

Loaders& Current() {
    if (!LoadersSlot())
        LoadersSlot() = std::make_unique<Loaders>();
    return *LoadersSlot();
}

const bool registered = [] {
    Engine::StartHooks::Add(Engine::StartHooks::Phase::SubsystemRegistration, MyHouseBuilder::SubsystemRegistration);
    return true;
}();

Engine::GameObject& NewObject(const std::string& name, Engine::Transform* parent = nullptr) {
    return Engine::SceneManager::Active().CreateObject(name, parent);
}

template <typename T>
T& Instantiate(const PropsTemplate& prefab, Engine::Transform* parent = nullptr) {
    Engine::Ref<Engine::GameObject> object = prefab.Instantiate(parent);
    T* component = object ? object->GetComponent<T>() : nullptr;
    if (!component)
        throw std::runtime_error("The template " + prefab.Name + " cannot be made.");
    return *component;
}

std::string RoomPrefabName(const std::string& blockPrefabName) { return blockPrefabName + "_Room"; }

// The templates that the saved rooms of every house need: blocks, rooms and the props of their shown looks.
struct TemplateNames {
    std::set<std::string> blocks;
    std::set<std::string> rooms;
    std::set<std::string> props;
};

TemplateNames NamesOf(const std::vector<MyHouseHelper::BlockDataList>& lists) {
    const MyHouseHelper& helper = MyHouseHelper::Instance();
    TemplateNames names;
    for (const MyHouseHelper::BlockDataList& list : lists)
        for (const SaveData::MyHouseBlockData& data : list) {
            const MyHouseHelper::RoomRow* row = helper.GetMyHouseBlockMasterByBlockId(data.BlockId);
            if (!row)
                continue;
            names.blocks.insert(row->PrefabName);
            names.rooms.insert(RoomPrefabName(row->PrefabName));
            names.props.merge(helper.GetLoadPropPrefabNamesSelectedPattern(data.BlockId));
        }
    return names;
}

} // namespace

MyHouseBlock::MasterRow MyHouseBuilder::UpgradeRowOf(int blockId) {
    if (const MyHouseHelper::UpgradeRow* row = MyHouseHelper::Instance().GetUpgradeBlockMasterByBlockId(blockId))
        return *row;
    return {.BlockId = blockId, .Contents = {}};
}

void MyHouseBuilder::SubsystemRegistration() { LoadersSlot().reset(); }

MyHouseBlockLoader& MyHouseBuilder::BlockLoader() { return Current().block; }
MyHouseRoomLoader& MyHouseBuilder::RoomLoader() { return Current().room; }
MyHousePropLoader& MyHouseBuilder::PropLoader() { return Current().prop; }

Engine::Task<Engine::Ref<MyHouseGroup>> MyHouseBuilder::Build(Master::MyHouseBlockMasterJson myHouseBlockMasterJson,
                                                              Master::UpgradeMasterJson, Master::PropertyMasterJson,
                                                              Engine::CancellationToken ct) {
    BlockLoader().Dispose();
    RoomLoader().Dispose();
    PropLoader().Dispose();
    const std::vector<MyHouseHelper::BlockDataList> lists = MyHouseHelper::Instance().GetAllBlockDataList();
    TemplateNames names = NamesOf(lists);
    co_await BlockLoader().Preload(names.blocks, ct);
    co_await RoomLoader().Preload(names.rooms, ct);
    co_await PropLoader().Preload(names.props, ct);
    auto& group = NewObject("MyHouseGroup").AddComponent<MyHouseGroup>();
    for (std::size_t k = 0; k < lists.size(); ++k)
        group.AppendHouse(CreateHouse(static_cast<int>(k) + 1, lists[k], myHouseBlockMasterJson));
    co_return Engine::Ref<MyHouseGroup>(group);
}

MyHouse& MyHouseBuilder::CreateHouse(int houseNum, const std::vector<SaveData::MyHouseBlockData>& dataList,
                                     const Master::MyHouseBlockMasterJson& myHouseBlockMasterJson) {
    Engine::GameObject& object = NewObject(fmt::format("MyHouse_{}", houseNum));
    auto& house = object.AddComponent<MyHouse>();
    auto& collection = NewObject("MyHouseBlockCollection", &object.Transform()).AddComponent<MyHouseBlockCollection>();
    Game::Grid& grid = CreateGrid();
    RefreshPropertyLockStatus(grid, MyHouseHelper::Instance().GetUnlockPropertyCoordList(houseNum));
    for (const SaveData::MyHouseBlockData& data : dataList) {
        const std::optional<MyHouseHelper::RoomRow> row = myHouseBlockMasterJson.GetBlockMasterById(data.BlockId);
        if (!row) {
            // A room of an older game: the house is built without it, and the save keeps it.
            Engine::Log::Warning(fmt::format("unlockBlockMasterJson is not found. BlockName={}", data.BlockId));
            continue;
        }
        MyHouseBlock& block =
            CreateBlock(UpgradeRowOf(data.BlockId), row->BlockNameKey, row->PrefabName, house, data.I, data.J, grid);
        block.SetRoom(CreateRoom(block.BlockMaster(), RoomPrefabName(row->PrefabName), block.BlockCellSize()));
        collection.AppendBlock(block);
    }
    auto& weeds = NewObject("Weeds").AddComponent<Game::Weeds>();
    house.Setup(houseNum, collection, grid, weeds);
    return house;
}

Game::Grid& MyHouseBuilder::CreateGrid() {
    Engine::GameObject& object = NewObject("Grid");
    const std::string address = PrefabMap::Current().HouseGridCellPrefab;
    std::vector<GridCell*> cells;
    for (int i = 0; i < GridWidth; ++i)
        for (int j = 0; j < GridHeight; ++j) {
            Engine::GameObject& cellObject = PrefabMap::Create(
                address, &object.Transform(), glm::vec3(static_cast<float>(i), 0, static_cast<float>(j)));
            auto* cell = cellObject.GetComponent<GridCell>();
            cell->Setup(Coordinate::Get(i, j), Diagonal::None, Round::None);
            cells.push_back(cell);
        }
    auto& grid = object.AddComponent<Game::Grid>();
    grid.Setup(std::move(cells));
    return grid;
}

MyHouseBlock& MyHouseBuilder::CreateBlock(const MyHouseBlock::MasterRow& blockMasterJson, const std::string& displayKey,
                                          const std::string& prefabName, MyHouse& myHouse, int i, int j,
                                          Game::Grid& grid) {
    auto& block = Instantiate<MyHouseBlock>(BlockLoader().GetBlockPrefab(prefabName));
    block.Setup(blockMasterJson, true);
    block.SetBlockName(displayKey);
    block.SetGrid(grid);
    const Engine::Ref<MyHouse> house(myHouse);
    block.OnMoveEndCallback = [house](bool removeRequest, MyHouseBlock& moved) {
        if (house)
            OnMoveEndBlock(*house, moved, removeRequest);
    };
    block.SetPosition(grid.Transform().Position() + glm::vec3(static_cast<float>(i), 0, static_cast<float>(j)));
    for (MyHouseBlockCell* cell : block.BlockCells())
        cell->SetCoordinate(grid.ConvertToCoordinate(cell->Position()));
    return block;
}

MyHouseRoom& MyHouseBuilder::CreateRoom(const MyHouseBlock::MasterRow& blockMasterJson, const std::string& prefabName,
                                        glm::vec2 blockCellSize) {
    // A room starts hidden (its block shows it with the home view), so it is made under a hidden parent: the
    // scene then never lists its hundreds of pieces for updates only to take them off again.
    Engine::GameObject& staging = NewObject("RoomStaging");
    staging.SetActive(false);
    auto& room = Instantiate<MyHouseRoom>(RoomLoader().GetRoomPrefab(prefabName), &staging.Transform());
    room.GameObject().SetActive(false);
    room.Transform().SetParent(nullptr);
    staging.Destroy();
    room.Setup(blockMasterJson, blockCellSize);
    room.SetupUpgradedProp(PropLoader());
    room.ApplyUpgradedFromData();
    return room;
}

void MyHouseBuilder::DestroyBlock(MyHouse& myHouse, MyHouseBlock& block) {
    if (myHouse.BlockCollection().ContainsBlock(block))
        myHouse.BlockCollection().RemoveBlock(block);
    block.GameObject().Destroy();
}

void MyHouseBuilder::OnMoveEndBlock(MyHouse& myHouse, MyHouseBlock& block, bool removeRequest) {
    if (removeRequest)
        DestroyBlock(myHouse, block);
}

void MyHouseBuilder::RefreshPropertyLockStatus(const Game::Grid& grid, const std::vector<Coordinate>& unlockList) {
    for (GridCell* cell : grid.GridCells())
        cell->SetLockForHome(std::ranges::find(unlockList, cell->Coordinate()) == unlockList.end());
}

Engine::Task<> MyHouseBuilder::PreloadPropsAsync(int blockId, int upgradedId, int patternMax,
                                                 Engine::CancellationToken ct) {
    std::set<std::string> names =
        MyHouseHelper::Instance().GetLoadPropPrefabNamesAllPattern(blockId, upgradedId, patternMax);
    co_await PropLoader().Preload(names, ct);
}

void MyHouseBuilder::DisposeNotSelectedProps(int blockId, int upgradedId, int patternMax) {
    const MyHouseHelper& helper = MyHouseHelper::Instance();
    std::set<std::string> names = helper.GetLoadPropPrefabNamesAllPattern(blockId, upgradedId, patternMax);
    for (const std::string& selected : helper.GetLoadPropPrefabNamesSelectedPattern(blockId, upgradedId))
        names.erase(selected);
    PropLoader().Dispose(names);
}

} // namespace Game
