#pragma once
// The game camera over a real stage built from a level record, the pointer input on it, and the headless host to
// act through: presses, moves and releases at the screen points where the board really is. Frames run at 60 a
// second on the host's virtual clock. Errors in the log fail the test.
#include "board/BoardView.h"
#include "board/GameLayout.h"
#include "board/StageBuilder.h"
#include "board/templates/BoardTemplates.h"
#include "control/InputController.h"
#include "data/master/LevelMaster.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "services/sound/SoundEffectManager.h"
#include "support/Folders.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Testing {

namespace Levels {

using Game::Master::BlockCellMaster;
using Game::Master::BlockMaster;
using Game::Master::GimmickMaster;
using Game::Master::LevelMaster;

// Side codes of the level records.
inline constexpr int Open = 0;
inline constexpr int Wall = 1;
inline constexpr int DoorOut = 2;
inline constexpr int DoorIn = 3;

inline BlockCellMaster Cell(int i, int j, int up = Wall, int right = Wall, int down = Wall, int left = Wall,
                            int diagonal = 0) {
    return {.I = i, .J = j, .Up = up, .Right = right, .Down = down, .Left = left, .Diagonal = diagonal, .Round = 0};
}
// Diagonal codes: the corner the kept half touches.
inline constexpr int UpRight = 1;
inline constexpr int RightDown = 2;
inline constexpr int DownLeft = 3;
inline constexpr int LeftUp = 4;

inline BlockMaster Room(std::vector<BlockCellMaster> cells, std::vector<GimmickMaster> gimmicks = {}) {
    BlockMaster block;
    block.Cells = std::move(cells);
    block.Gimmicks = std::move(gimmicks);
    return block;
}

inline GimmickMaster Lock(int count) { return {.Type = 1, .Param = count, .Position = {0, 0, 0}}; }
inline GimmickMaster Box(int count) { return {.Type = 2, .Param = count}; }
// The pin stands where the record puts it, in the level's own frame: over the cell it turns about.
inline GimmickMaster Axis(int turns, glm::vec3 at) { return {.Type = 5, .Param = turns, .Position = at}; }

} // namespace Levels

class ControlFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::ResetErrorCount();
        Engine::Log::SetTap([this](Engine::Log::Level level, std::string_view line) {
            if (level == Engine::Log::Level::Error)
                errors.emplace_back(line);
            else if (line.starts_with("Audio:"))
                played.emplace_back(line.substr(6, line.find(',') - 6));
        });
        Engine::Assets::SetRoot(Testing::ShippedAssets());
        Engine::SceneManager::Register("control", [this](Engine::Scene& scene) { BuildScene(scene); });
        Game::BoardTemplates::Register();
        host = std::make_unique<Engine::HeadlessHost>();
        runtime = std::make_unique<Engine::Runtime>(*host, Engine::FrameSteps{});
        runtime->Start("control");
        Frame();
    }
    void TearDown() override {
        runtime->Stop();
        runtime.reset();
        host.reset();
        Engine::Log::SetTap(nullptr);
        EXPECT_TRUE(errors.empty()) << errors.front();
    }

    void BuildScene(Engine::Scene& scene) {
        Engine::GameObject& cameraObject = scene.CreateObject("Main Camera");
        cameraObject.SetTag("MainCamera");
        camera = &cameraObject.AddComponent<Engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(Game::BoardView::Height / 2);
        cameraObject.Transform().SetPosition({0, Game::BoardView::CameraHeight, 0});
        cameraObject.Transform().SetEulerAngles(Game::BoardView::CameraEuler);
        scene.CreateObject("Sound").AddComponent<Game::SoundEffectManager>().SetSettings(
            Game::SoundEffectSettings::Load());
        input = &scene.CreateObject("Input").AddComponent<Game::InputController>();
        input->EnableMoveBlock = true;
        input->OnToast.Subscribe(*input, [this](const std::string& text) { toasts.push_back(text); });
    }

    // Builds the stage, lays it out as a level does, and hands it to the pointer input.
    Game::Stage& Play(const Game::Master::LevelMaster& level, int seed = 1) {
        Game::Stage& stage = Game::StageBuilder::Build(level, "test", true);
        Engine::Scene& scene = Engine::SceneManager::Active();
        Engine::GameObject& gridArea = scene.CreateObject("GridArea");
        gridArea.Transform().SetPosition(Game::BoardView::GridAnchor);
        Engine::GameObject& blockArea = scene.CreateObject("BlockArea");
        blockArea.Transform().SetPosition(Game::BoardView::TrayAnchor);
        auto& layout = scene.CreateObject("Layout").AddComponent<Game::GameLayout>();
        layout.SetAnchors(gridArea, blockArea);
        layout.Setup(stage, seed, false);
        input->Setup(stage);
        Frame();
        return stage;
    }

    glm::vec2 Screen(glm::vec3 world) const { return glm::vec2(camera->WorldToScreenPoint(world)); }
    // The board point under a screen point, at the height of the grid.
    glm::vec3 World(glm::vec2 screen) const {
        const glm::vec3 near = camera->ScreenToWorldPoint({screen.x, screen.y, camera->NearClip()});
        return {near.x, 0, near.z};
    }

    void Frame() { runtime->RunFrames(1); }
    void Frames(int count) { runtime->RunFrames(count); }
    void PressAt(glm::vec3 world) {
        pointer = Screen(world);
        host->Press(pointer);
        Frame();
    }
    void MoveTo(glm::vec3 world) {
        pointer = Screen(world);
        host->Move(pointer);
        Frame();
    }
    void Release() {
        host->Release(pointer);
        Frame();
    }

    std::unique_ptr<Engine::HeadlessHost> host;
    std::unique_ptr<Engine::Runtime> runtime;
    Engine::Camera* camera = nullptr;
    Game::InputController* input = nullptr;
    glm::vec2 pointer{0};
    std::vector<std::string> toasts;
    std::vector<std::string> errors;
    // The effects played, by name, in order.
    std::vector<std::string> played;
};

} // namespace Testing
