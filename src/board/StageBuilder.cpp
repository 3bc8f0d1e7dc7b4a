/*
 * Builds the scene objects of one stage from a level record, and reads stage bytes from the asset
 * store. The main Build creates the stage root and block collection, then makes each block with
 * its name, colour and gimmicks, gathering the real blocks' cells as it goes. The grid is made
 * from those cells, Setup joins record, blocks and grid, and the grid locks come last because they
 * need the grid. The helpers at the top check the master records and turn them into plans for
 * BuilderHelper.
 */
#include "board/StageBuilder.h"

#include "board/BuilderHelper.h"
#include "board/PrefabMap.h"
#include "board/gimmicks/BlockName.h"
#include "data/master/LevelMasterCodec.h"
#include "engine/assets/AssetStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

#include <stdexcept>

namespace Game {
namespace {

using namespace Master;
using BuilderHelper::CellPlan;
using BuilderHelper::SidePlan;

// Kept inside the function so that it exists from its first use, whatever the order in which other
// statics start up. It is empty until a setting is given.
std::function<int()>& BlockColorSetting() {
    static std::function<int()> setting;
    return setting;
}

// Guards the lists the build can't do without; optional ones go through OrEmpty. Only an absent
// list throws: one that is present but empty passes. The result refers into the record, which must
// outlive it.
template <typename T>
const std::vector<T>& Required(const MasterList<T>& list, const char* what) {
    if (!list)
        throw std::invalid_argument(std::string("the level record has no ") + what + " list");
    return *list;
}

CellPlan Plan(const BlockCellMaster& c) {
    return {.I = c.I,
            .J = c.J,
            .Up = BuilderHelper::CheckSideType(c.Up),
            .Right = BuilderHelper::CheckSideType(c.Right),
            .Down = BuilderHelper::CheckSideType(c.Down),
            .Left = BuilderHelper::CheckSideType(c.Left),
            .Diagonal = BuilderHelper::CheckDiagonal(c.Diagonal),
            .Round = BuilderHelper::CheckRound(c.Round)};
}

// An absent list gives no sides. Directions are checked here, so a bad door code stops the build
// before the first block is made.
std::vector<SidePlan> Sides(const MasterList<EntranceMaster>& list) {
    std::vector<SidePlan> sides;
    for (const EntranceMaster& e : OrEmpty(list))
        sides.push_back({e.I, e.J, BuilderHelper::CheckDirection(static_cast<int>(e.Direction))});
    return sides;
}

void CreateBlockName(const PrefabMap::Addresses& prefabs, Block& block, const BlockNameMaster& record) {
    Engine::GameObject& object = PrefabMap::Create(prefabs.BlockNamePrefab, &block.Transform(), record.Position);
    object.Transform().SetEulerAngles({0, static_cast<float>(record.Rotation), 0});
    BlockName& name = *object.GetComponent<BlockName>();
    name.Set(record.Name.value_or(""));
    name.Show();
    name.SetSize(record.Width, record.Height);
    block.SetBlockName(name);
}

void ApplyBlockGimmick(const PrefabMap::Addresses& prefabs, Block& block, const GimmickMaster& gimmick) {
    switch (BuilderHelper::CheckGimmickType(gimmick.Type)) {
    case GimmickType::None:
        return;
    case GimmickType::Lock: {
        auto& lock =
            *PrefabMap::Create(prefabs.BlockLock, &block.Transform(), gimmick.Position).GetComponent<BlockLock>();
        lock.SetCount(gimmick.Param);
        block.SetLock(gimmick.Param, lock);
        return;
    }
    case GimmickType::Box: {
        // The box takes its place from the block; the record's Position is not used for it.
        auto& box = *PrefabMap::Create(prefabs.BlockBoxPrefab, &block.Transform(), block.CalculateBlockBoxPosition())
                         .GetComponent<BlockBox>();
        box.SetCount(gimmick.Param);
        block.SetBox(gimmick.Param, box);
        return;
    }
    case GimmickType::SecretName:
        // Works only on a block that already has its name; without one no cover is made.
        if (BlockName* name = block.BlockNameObject()) {
            PrefabMap::Create(prefabs.BlockSecretNamePrefab, &block.Transform(), name->Transform().Position());
            name->Hide();
        }
        return;
    case GimmickType::Bomb: {
        auto& bomb =
            *PrefabMap::Create(prefabs.BlockBombPrefab, &block.Transform(), gimmick.Position).GetComponent<BlockBomb>();
        // Without animation the view shows the starting time and stays at rest, even when that is
        // within the last ten seconds.
        bomb.SetTime(gimmick.Param, false);
        block.SetBomb(gimmick.Param, bomb);
        return;
    }
    case GimmickType::RotationAxis: {
        // Param is the number of quarter turns the block starts with; the pin takes 90 degrees off
        // its mark for each.
        block.SetRotationAxis();
        PrefabMap::Create(prefabs.BlockRotationAxis, &block.Transform(), gimmick.Position)
            .GetComponent<BlockRotationAxis>()
            ->Setup(gimmick.Param);
        return;
    }
    }
}

} // namespace

void StageBuilder::SetBlockColorSetting(std::function<int()> setting) { BlockColorSetting() = std::move(setting); }

Stage& StageBuilder::Build(std::span<const std::uint8_t> bytes, const std::string& stageName, bool bMouseOffset) {
    // Decoding ends before the stage object is made, so bytes that fail to decode leave no stage
    // to clean up.
    return Build(DecodeLevelMaster(bytes), stageName, bMouseOffset);
}

Stage& StageBuilder::Build(const LevelMaster& levelMaster, const std::string& /*stageName*/, bool bMouseOffset) {
    const PrefabMap::Addresses& prefabs = PrefabMap::Current();
    Engine::Scene& scene = Engine::SceneManager::Active();
    Engine::GameObject& stageObject = scene.CreateObject("Stage");
    Engine::Ref<Engine::GameObject> built(stageObject);
    try {
        Stage& stage = stageObject.AddComponent<Stage>();
        auto& collection =
            scene.CreateObject("BlockCollection", &stageObject.Transform()).AddComponent<BlockCollection>();
        // The first call tests that a setting was given, as calling an empty function would throw;
        // the second asks it. Only 1 turns the colours on, and one answer holds for the whole
        // stage.
        const bool roomColors = BlockColorSetting() && BlockColorSetting()() == 1;
        const auto entrances = Sides(levelMaster.Entrances);
        const auto insideLs = Sides(levelMaster.EntranceInsideLs);
        const auto insideRs = Sides(levelMaster.EntranceInsideRs);
        std::vector<CellPlan> gridCells;
        auto buildBlocks = [&](const MasterList<BlockMaster>& list, const char* what, bool fake) {
            for (const BlockMaster& record : Required(list, what)) {
                std::vector<CellPlan> cells;
                for (const BlockCellMaster& c : Required(record.Cells, "Cells"))
                    cells.push_back(Plan(c));
                // Real blocks of 4 and 6 cells and a decoy of 3 leave 10 cells here for the grid.
                if (!fake)
                    gridCells.insert(gridCells.end(), cells.begin(), cells.end());
                Block& block = BuilderHelper::CreateBlock(prefabs, cells, fake, entrances, insideLs, insideRs);
                collection.AppendBlock(block);
                if (record.BlockName)
                    CreateBlockName(prefabs, block, *record.BlockName);
                if (roomColors)
                    block.SetBlockColor();
                // Gimmicks come after the name, since SecretName looks it up and hides it.
                for (const GimmickMaster& gimmick : OrEmpty(record.Gimmicks))
                    ApplyBlockGimmick(prefabs, block, gimmick);
            }
        };
        buildBlocks(levelMaster.Blocks, "Blocks", false);
        buildBlocks(levelMaster.FakeBlocks, "FakeBlocks", true);
        Grid& grid = BuilderHelper::CreateGrid(prefabs, gridCells, entrances);
        stage.Setup(levelMaster, collection, grid, false, bMouseOffset);
        for (const GridLockMaster& record : OrEmpty(levelMaster.GridLocks)) {
            std::vector<Coordinate> coords;
            // GridLocks itself may be absent, but a lock in it without a Cells list throws, and
            // the whole stage goes with it.
            for (const GridLockCellMaster& c : Required(record.Cells, "grid lock Cells"))
                coords.emplace_back(c.I, c.J);
            BuilderHelper::CreateGridLock(prefabs, grid, coords, record.Count, record.Position);
        }
        return stage;
    } catch (...) {
        // What was built hangs under the stage by now; a block or grid that failed halfway removed itself.
        if (built)
            built->Destroy();
        throw;
    }
}

std::vector<std::uint8_t> StageLoader::Load(const std::string& stageName) {
    const std::string address = "Assets/_Game/Levels/Stages/" + stageName + ".bytes";
    const auto bytes = Engine::Assets::LoadBytes(address);
    if (!bytes)
        throw std::runtime_error("No stage asset at " + address);
    std::vector<std::uint8_t> copy(bytes->size());
    for (std::size_t k = 0; k < bytes->size(); ++k)
        copy[k] = static_cast<std::uint8_t>((*bytes)[k]);
    return copy;
}

} // namespace Game
