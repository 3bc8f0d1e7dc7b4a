// The levels that ship, judged by the rule book: every stage of the level lists is built from its file, laid out
// as the game lays it out, and played to the end by dragging each room to its place; then every room, judged where
// it stands with all the others around it, fits, so every door meets its counterpart.
#include "BoardFixture.h"
#include "board/BoardView.h"
#include "board/GameLayout.h"
#include "board/StageBuilder.h"
#include "data/master/LevelListMasterJson.h"
#include "data/master/LevelMasterCodec.h"
#include "engine/assets/AssetStore.h"

#include <filesystem>

namespace Testing {
namespace {

const std::filesystem::path AssetFolder =
    std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "assets";

Game::Master::LevelListMasterJson List(const std::string& pattern) {
    const auto text = Engine::Assets::LoadText("Assets/_Game/Levels/LevelList/LevelList_" + pattern + ".txt");
    EXPECT_TRUE(text) << "no level list " << pattern;
    return Game::Master::LevelListMasterJson::Parse(text.value_or("{}"));
}

class ShippedLevels : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        Engine::Assets::SetRoot(AssetFolder);
    }

    Game::Stage& BuildAndLayOut(const std::string& stageName, int level, bool tutorial) {
        Game::Stage& stage = Game::StageBuilder::Build(Game::StageLoader::Load(stageName), stageName, true);
        MakeLayout().Setup(stage, level, tutorial);
        return stage;
    }

    // Turns every pinned room right, then drags every room that may move to its place until none is left; locks
    // and boxes open as rooms are fixed, a box after its pop.
    void Solve(Game::Stage& stage) {
        for (Game::Block* block : stage.BlockCollection().Blocks())
            if (block->HasRotationAxis() && !block->IsRotationCorrect()) {
                block->PrepareRotate();
                block->Rotate(block->GetClockwiseRotationCountToCorrect());
                block->SwitchFix(true, false);
            }
        for (bool progress = true; progress;) {
            progress = false;
            for (Game::Block* block : stage.BlockCollection().Blocks()) {
                if (block->IsFixed() || block->IsFake() || block->IsLock() || block->IsBox())
                    continue;
                Drag(stage, *block, stage.GetCorrectBaseCoord(*block));
                EXPECT_TRUE(block->IsFixed()) << "a room does not fit its own place";
                Frame();
                progress = progress || block->IsFixed();
            }
        }
    }

    // Each room judged in place against all the others: a door without its counterpart is an error.
    void ExpectEveryDoorMet(Game::Stage& stage) {
        for (Game::Block* block : stage.BlockCollection().Blocks()) {
            block->PrepareRotate(); // lifts the room's own claim on its cells without moving it
            const auto verdict =
                Game::BlockControlHelper::CanPut(*block, stage.Grid(), stage.BlockCollection(), stage.NoDoorMode());
            EXPECT_TRUE(verdict.Fits()) << verdict.errors.size() << " doors unmet in "
                                        << block->BlockNameObject()->OriginalName();
            block->SwitchFix(true, false);
        }
    }
};

TEST_F(ShippedLevels, EveryStageIsSolvedByDraggingEachRoomToItsPlace) {
    const auto list = List("12");
    ASSERT_GE(list.Levels.size(), 3u);
    for (std::size_t level = 0; level < list.Levels.size(); ++level) {
        const auto& row = list.Levels[level];
        ASSERT_EQ(row.Times.size(), row.Stages.size());
        for (std::size_t k = 0; k < row.Stages.size(); ++k) {
            SCOPED_TRACE("stage " + row.Stages[k]);
            Game::Stage& stage = BuildAndLayOut(row.Stages[k], static_cast<int>(level + 1), level == 0 && k == 0);
            EXPECT_GT(row.Times[k], 0);
            for (Game::Block* block : stage.BlockCollection().Blocks())
                EXPECT_EQ(block->IsFixed(), block->HasRotationAxis())
                    << "every room but a pinned one starts in the tray";
            Solve(stage);
            EXPECT_TRUE(stage.IsAllFixed());
            ExpectEveryDoorMet(stage);
            stage.GameObject().Destroy();
            Frame();
        }
    }
}

TEST_F(ShippedLevels, TheFirstLevelsTeachAndGrow) {
    const auto list = List("12");
    ASSERT_GE(list.Levels.size(), 3u);
    ASSERT_EQ(list.Levels[0].Stages.size(), 1u);
    Game::Stage& first = BuildAndLayOut(list.Levels[0].Stages[0], 1, true);
    EXPECT_EQ(first.BlockCollection().Blocks().size(), 3u) << "the drag tutorial watches exactly three rooms";
    first.GameObject().Destroy();
    Frame();
    for (std::size_t level : {1u, 2u}) {
        const auto& stages = list.Levels[level].Stages;
        ASSERT_EQ(stages.size(), 3u);
        std::size_t previous = 0;
        for (const std::string& name : stages) {
            const auto record = Game::Master::DecodeLevelMaster(Game::StageLoader::Load(name));
            std::size_t cells = 0;
            for (const auto& block : *record.Blocks)
                cells += block.Cells->size();
            EXPECT_GT(cells, previous) << name << " is no larger than the stage before it";
            previous = cells;
        }
    }
}

TEST_F(ShippedLevels, TheFallbackListPlaysTheSameRoadAndEachLevelRecordIsItsFirstStage) {
    const auto road = List("12");
    const auto fallback = List("1");
    ASSERT_EQ(road.Levels.size(), fallback.Levels.size());
    for (std::size_t level = 0; level < road.Levels.size(); ++level) {
        EXPECT_EQ(road.Levels[level].Stages, fallback.Levels[level].Stages);
        const auto record =
            Engine::Assets::LoadBytes("Assets/_Game/Levels/Levels/" + std::to_string(level + 1) + ".bytes");
        ASSERT_TRUE(record);
        const auto stage = Game::StageLoader::Load(road.Levels[level].Stages.front());
        EXPECT_TRUE(std::equal(stage.begin(), stage.end(), reinterpret_cast<const std::uint8_t*>(record->data()),
                               reinterpret_cast<const std::uint8_t*>(record->data() + record->size())));
    }
}

} // namespace
} // namespace Testing
