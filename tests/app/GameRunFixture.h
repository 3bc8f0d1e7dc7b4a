#pragma once
// The real game in-process on the headless host: a fresh data folder, the shipped assets plus small hand-made
// levels, the boot scene first, and a hand that plays a stage through the board's own control interface.
// Errors in the log are collected for the test to judge.
#include "app/GameScene.h"
#include "app/Launcher.h"
#include "app/Scenes.h"
#include "control/CameraSystem.h"
#include "data/master/LevelMasterCodec.h"
#include "data/save/Savers.h"
#include "engine/assets/AssetStore.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/host/Application.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "flow/GameController.h"
#include "platform/DataFolder.h"
#include "platform/Http.h"
#include "platform/Preferences.h"
#include "platform/Services.h"
#include "playtest/solver/StagePlayer.h"
#include "support/Folders.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Testing {

namespace fs = std::filesystem;

// A row of w single rooms with walls all round, on a w x 1 plot.
inline Game::Master::LevelMaster RowOfRooms(int w) {
    Game::Master::LevelMaster level;
    for (int i = 0; i < w; ++i) {
        Game::Master::BlockMaster block;
        block.Cells =
            std::vector<Game::Master::BlockCellMaster>{{.I = i, .J = 0, .Up = 1, .Right = 1, .Down = 1, .Left = 1}};
        level.Blocks->push_back(block);
    }
    return level;
}

class GameRun : public ::testing::Test {
protected:
    using State = Game::GameController::State;

    void SetUp() override {
        root = Testing::FreshFolder("plimvoke-run");
        assets = root / "assets";
        data = root / "data";
        fs::copy(Testing::ShippedAssets(), assets, fs::copy_options::recursive);
        fs::create_directories(data);
        if (!shippedLevels)
            WriteOwnLevels();
        Use();
    }

    // Small levels of plain rooms in place of the shipped ones, under the fallback pattern.
    void WriteOwnLevels() {
        fs::remove_all(assets / "Levels");
        WriteStage("RoomsOfTwo", RowOfRooms(2));
        WriteStage("RoomsOfThree", RowOfRooms(3));
        WriteList(R"({"Levels":[
            {"Stage":"","Stages":["RoomsOfTwo"],"Times":[60],"IsHard":false},
            {"Stage":"","Stages":["RoomsOfTwo","RoomsOfThree"],"Times":[60,90],"IsHard":false},
            {"Stage":"","Stages":["RoomsOfThree"],"Times":[60],"IsHard":true}]})");
    }

    // The asset and data folders made for this test, and a fresh list of errors.
    void Use() {
        Engine::Assets::SetRoot(assets);
        Platform::DataFolder::Set(data);
        errors.clear();
        Engine::Log::ResetErrorCount();
        Engine::Log::SetTap([this](Engine::Log::Level level, std::string_view line) {
            if (level == Engine::Log::Level::Error)
                errors.emplace_back(line);
        });
    }

    void TearDown() override {
        Stop();
        Engine::Log::SetTap(nullptr);
        Platform::DataFolder::Set(std::nullopt);
        fs::remove_all(root);
    }

    void WriteStage(const std::string& name, const Game::Master::LevelMaster& level) {
        fs::create_directories(assets / "Levels" / "Stages");
        const std::vector<std::uint8_t> bytes = Game::Master::Encode(level);
        std::ofstream(assets / "Levels" / "Stages" / (name + ".bytes"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void WriteList(const std::string& json, const std::string& pattern = "1") {
        fs::create_directories(assets / "Levels" / "LevelList");
        std::ofstream(assets / "Levels" / "LevelList" / ("LevelList_" + pattern + ".txt")) << json;
    }
    void WriteRemoteConfig(const std::string& json) { std::ofstream(data / "remote-config.json") << json; }

    // Starts the game as the program does; the controller begins in `first` once the game scene is built, and
    // `prepare` runs then, before its first flow.
    void Start(std::string link = "", State first = State::LoadHome, std::function<void()> prepare = {}) {
        Platform::Preferences::Open();
        host = std::make_unique<Engine::HeadlessHost>();
        runtime = std::make_unique<Engine::Runtime>(*host, Engine::FrameSteps{.draw = onDraw});
        Game::RegisterStartHooks();
        Game::Scenes::Register();
        loaded = Engine::SceneManager::SceneLoaded().Subscribe([first, prepare](const std::string& name) {
            if (name != Game::GameScene::Name)
                return;
            if (auto* controller = Engine::SceneManager::FindObjectOfType<Game::GameController>())
                controller->SetFirstState(first);
            if (prepare)
                prepare();
        });
        Engine::Application::SetAbsoluteUrl(std::move(link));
        runtime->Start(Game::Scenes::First);
    }
    void Stop() {
        loaded.Cancel();
        if (runtime)
            runtime->Stop();
        runtime.reset();
        host.reset();
        Platform::Preferences::Close();
        Platform::Http::Shutdown();
        // A new process would make new stand-ins, reading the remote configuration of its own data folder.
        Platform::Services::Reset();
    }

    // Frames until the condition holds; false after the limit.
    bool RunUntil(const std::function<bool()>& condition, int limit = 2000) {
        for (int frame = 0; frame < limit; ++frame) {
            if (condition())
                return true;
            runtime->RunFrames(1);
        }
        return condition();
    }
    static Game::GameController* Controller() { return Engine::SceneManager::FindObjectOfType<Game::GameController>(); }
    bool RunUntilState(State state, int limit = 2000) {
        return RunUntil([state] { return Controller() && Controller()->CurrentState() == state; }, limit);
    }
    bool RunUntilLoopEnds(int limit = 2000) {
        return RunUntil(
            [] { return Controller() && Controller()->CurrentState() != State::None && !Controller()->IsRunning(); },
            limit);
    }

    // Frames until a stage is played (Game, or the first level's Tutorial), pressing the lifted button of a booster
    // tutorial on the way as a player must; false after the limit.
    bool RunUntilPlaying(int limit = 2000) {
        for (int frame = 0; frame < limit; ++frame) {
            const State state = Controller() ? Controller()->CurrentState() : State::None;
            if (state == State::Game || state == State::Tutorial)
                return true;
            if (const auto lifted = LiftedButton(state))
                if (Engine::GameObject* button = Find(lifted->first, lifted->second)) {
                    runtime->RunFrames(20); // the overlay's fade
                    Tap(*button);
                }
            runtime->RunFrames(1);
        }
        return false;
    }
    // Where a booster tutorial lifts the button it teaches.
    static std::optional<std::pair<std::string, std::string>> LiftedButton(State state) {
        switch (state) {
        case State::HintTutorial:
            return std::pair{"UIHintTutorial", "HintButton"};
        case State::PaintTutorial:
            return std::pair{"UIHintTutorial", "PaintButton"};
        case State::TimeBoosterTutorial:
            return std::pair{"UITimeBoosterTutorial", "TimeBoosterButton"};
        default:
            return std::nullopt;
        }
    }

    // Clears the stage on the board by pointer, as a player would.
    void PlayStage() {
        // The pointer hits what was laid out last; an overlay that has gone since must not stand in the way.
        Engine::Canvas::BuildAll();
        Playtest::StagePlayer player(*host, *Controller()->Stage(), Game::CameraSystem::Instance()->Camera());
        ASSERT_EQ(player.PlayOut(*runtime, 3000), Playtest::PlayStatus::Cleared) << player.Problem();
    }

    // The active object of that name under the screen, or null.
    // The named object of a screen that is shown, in the game scene or among the survivors (the stand-ins).
    static Engine::GameObject* Find(const std::string& screen, const std::string& name) {
        for (Engine::Scene* scene : {&Engine::SceneManager::Active(), &Engine::SceneManager::Persistent()})
            for (Engine::GameObject* object : scene->Roots()) {
                if (object->Name() != screen)
                    continue;
                for (auto* rect : object->GetComponentsInChildren<Engine::RectTransform>())
                    if (rect->GameObject().Name() == name)
                        return &rect->GameObject();
                return nullptr;
            }
        return nullptr;
    }
    // Presses the middle of the object, and lets go a frame later, as a finger does. The canvases are laid out
    // first, as drawing would, since the pointer hits what was laid out last.
    void Tap(const Engine::GameObject& object) {
        Engine::Canvas::BuildAll();
        const auto corners = object.GetComponent<Engine::RectTransform>()->WorldCorners();
        const Engine::Canvas& canvas = object.GetComponentInParent<Engine::Canvas>()->RootCanvas();
        const glm::vec2 point = canvas.CanvasToScreen(canvas.WorldToCanvas((corners[0] + corners[2]) * 0.5f));
        host->Press(point);
        runtime->RunFrames(1);
        Engine::Canvas::BuildAll();
        host->Release(point);
        runtime->RunFrames(1);
    }
    // Waits for the object to show, then taps it.
    void TapWhenShown(const std::string& screen, const std::string& name, int limit = 600) {
        ASSERT_TRUE(RunUntil([&] { return Find(screen, name) != nullptr; }, limit)) << screen << " / " << name;
        runtime->RunFrames(20); // its show animation
        Tap(*Find(screen, name));
    }

    static Game::SaveData::PlayerData& Player() { return Game::SaveData::PlayerDataSaver::Instance().Data(); }
    static int Coins() { return Game::SaveData::CoinDataSaver::Instance().Data().Coin; }

    fs::path root;
    fs::path assets;
    fs::path data;
    std::unique_ptr<Engine::HeadlessHost> host;
    std::unique_ptr<Engine::Runtime> runtime;
    Engine::Subscription loaded;
    std::vector<std::string> errors;
    // Plays the levels the game ships instead of the tests' own.
    bool shippedLevels = false;
    // Runs in the drawing step of the frames the host draws (none unless a test switches drawing on), after the
    // frame's work and before its scene loads.
    std::function<void()> onDraw;
};

} // namespace Testing
