#pragma once
// A scene with the board's templates, small boards made from cell lists, and a frame loop for the tweens that
// turns, shakes and box pops run on. Errors in the log fail the test.
#include "board/BlockCollection.h"
#include "board/BoardView.h"
#include "board/BuilderHelper.h"
#include "board/GameLayout.h"
#include "board/Stage.h"
#include "board/templates/BoardTemplates.h"
#include "engine/async/Scheduler.h"
#include "engine/async/Tweens.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "support/SceneFrame.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Testing {

using Game::BuilderHelper::CellPlan;
using Game::BuilderHelper::SidePlan;
using S = Game::SideType;
using D = Game::Direction;

// A cell with walls on every side unless told otherwise.
inline CellPlan Room(int i, int j, S up = S::Wall, S right = S::Wall, S down = S::Wall, S left = S::Wall,
                     Game::Diagonal diagonal = Game::Diagonal::None) {
    return {.I = i, .J = j, .Up = up, .Right = right, .Down = down, .Left = left, .Diagonal = diagonal};
}

// The full cells of a w x h rectangle from (0, 0).
inline std::vector<CellPlan> Plot(int w, int h) {
    std::vector<CellPlan> cells;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            cells.push_back({.I = i, .J = j});
    return cells;
}

class BoardFixture : public ::testing::Test {
protected:
    void SetUp() override {
        blocks.clear();
        currentGrid = nullptr;
        Engine::Scheduler::Shutdown();
        Engine::Tweens::Shutdown();
        Engine::SceneManager::Shutdown();
        Engine::SceneManager::Register("board", [](Engine::Scene&) {});
        Engine::SceneManager::LoadNow("board");
        Engine::Templates::Clear();
        Game::BoardTemplates::Register();
        Engine::Time::Reset(0);
        Engine::Time::SetTimeScale(1);
        Engine::Log::ResetErrorCount();
        Engine::Log::SetTap([this](Engine::Log::Level level, std::string_view line) {
            (level == Engine::Log::Level::Error ? errors : lines).emplace_back(line);
        });
    }
    void TearDown() override {
        Engine::Tweens::Shutdown();
        Engine::Scheduler::Shutdown();
        Engine::SceneManager::Shutdown();
        Engine::Templates::Clear();
        Engine::Log::SetTap(nullptr);
        EXPECT_TRUE(errors.empty()) << errors.front();
    }

    Game::Grid& MakeGrid(const std::vector<CellPlan>& cells, const std::vector<SidePlan>& doors = {}) {
        Game::Grid& grid = Game::BuilderHelper::CreateGrid(prefabs, cells, doors);
        currentGrid = &grid;
        return grid;
    }
    Game::Block& MakeBlock(const std::vector<CellPlan>& cells, bool fake = false) {
        Game::Block& block = Game::BuilderHelper::CreateBlock(prefabs, cells, fake);
        block.SetGrid(*currentGrid);
        blocks.push_back(&block);
        return block;
    }
    // A stage over the grid holding the blocks made so far, everything still at its solution.
    Game::Stage& MakeStage(bool mouseOffset = false) {
        Engine::Scene& scene = Engine::SceneManager::Active();
        Engine::GameObject& stageObject = scene.CreateObject("Stage");
        Game::Stage& stage = stageObject.AddComponent<Game::Stage>();
        Engine::GameObject& collectionObject = scene.CreateObject("BlockCollection", &stageObject.Transform());
        auto& collection = collectionObject.AddComponent<Game::BlockCollection>();
        for (Game::Block* block : blocks)
            collection.AppendBlock(*block);
        stage.Setup(collection, *currentGrid, false, mouseOffset);
        return stage;
    }
    // A collection for rule tests that need no stage.
    Game::BlockCollection& MakeCollection() {
        auto& collection =
            Engine::SceneManager::Active().CreateObject("BlockCollection").AddComponent<Game::BlockCollection>();
        for (Game::Block* block : blocks)
            collection.AppendBlock(*block);
        return collection;
    }

    // A tray layout over grid and tray anchors, as the game scene has it; the game's own anchors by default.
    Game::GameLayout& MakeLayout(glm::vec3 gridAnchor = Game::BoardView::GridAnchor,
                                 glm::vec3 trayAnchor = Game::BoardView::TrayAnchor) {
        Engine::Scene& scene = Engine::SceneManager::Active();
        Engine::GameObject& gridArea = scene.CreateObject("GridArea");
        gridArea.Transform().SetPosition(gridAnchor);
        Engine::GameObject& blockArea = scene.CreateObject("BlockArea");
        blockArea.Transform().SetPosition(trayAnchor);
        auto& layout = scene.CreateObject("Layout").AddComponent<Game::GameLayout>();
        layout.SetAnchors(gridArea, blockArea);
        return layout;
    }

    // Drags the block so that its cell 0 ends over the grid coordinate, then releases it.
    void Drag(Game::Stage& stage, Game::Block& block, Game::Coordinate target) {
        stage.OnBlockMoveBegin(block, block.Position(), glm::vec3(0), 0.5f);
        const glm::vec3 to = stage.Grid().ConvertToWorldPosition(target);
        const glm::vec3 from = block.IBlockCells()[0]->Position();
        stage.OnBlockMoving({to.x - from.x, 0, to.z - from.z});
        stage.OnBlockMoveEnd();
    }

    void Frame(double seconds = 0.1) {
        clock += seconds;
        Testing::StepFrame(clock);
    }
    void Frames(int count, double seconds = 0.1) {
        for (int k = 0; k < count; ++k)
            Frame(seconds);
    }

    Game::PrefabMap::Addresses prefabs;
    Game::Grid* currentGrid = nullptr;
    std::vector<Game::Block*> blocks;
    std::vector<std::string> errors;
    std::vector<std::string> lines;
    double clock = 0;
};

} // namespace Testing
