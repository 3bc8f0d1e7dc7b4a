#pragma once
// The level editor in-process on the headless host: its scene as the program builds it (without a font for the
// panel), a temporary folder for stage files, and a hand that works it as a developer would: the mouse over
// squares of the drawing, keys held, and the panel's controls pressed where the panel drew them.
// Errors in the log are collected for the test to judge.
#include "data/master/LevelMaster.h"
#include "data/master/LevelMasterCodec.h"
#include "editor/EditorScene.h"
#include "editor/ModeSwitch.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "support/Folders.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace Testing {

namespace fs = std::filesystem;

inline fs::path SourceAssets() { return Testing::ShippedAssets(); }

inline std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The editor running, and the hand that works it.
class EditorSession {
public:
    static constexpr glm::ivec2 ScreenSize{1280, 800};

    // Starts the editor on a stage file; steps draw when the test draws, fontPath is the panel's face.
    void StartEditor(const fs::path& file, Engine::FrameSteps steps = {}, const std::string& fontPath = "") {
        host = std::make_unique<Engine::HeadlessHost>(ScreenSize);
        // Without drawing no renderer tells the cameras the screen's size.
        Engine::Camera::SetScreenSize(ScreenSize);
        runtime = std::make_unique<Engine::Runtime>(*host, std::move(steps));
        StageEdit::EditorScene::RegisterStartHooks();
        StageEdit::EditorScene::Register(file, fontPath);
        runtime->Start(StageEdit::EditorScene::Name);
        Frames(2);
    }
    void Stop() {
        if (runtime)
            runtime->Stop();
        runtime.reset();
        host.reset();
        Engine::Camera::SetScreenSize({540, 960});
    }
    void Frames(int count) { runtime->RunFrames(count); }

    static StageEdit::ModeSwitch& Modes() {
        return *Engine::SceneManager::FindObjectOfType<StageEdit::ModeSwitch>(true);
    }
    static StageEdit::EditorPanel& Panel() {
        return *Engine::SceneManager::FindObjectOfType<StageEdit::EditorPanel>(true);
    }
    static StageEdit::StageEdit& Drawing() { return Modes().Drawing(); }

    // The screen point of a world point (a square (I, J) is centred on (I, 0, J)).
    static glm::vec2 Screen(glm::vec3 world) { return glm::vec2(Engine::Camera::Main()->WorldToScreenPoint(world)); }
    static glm::vec2 Square(int i, int j) { return Screen({static_cast<float>(i), 0, static_cast<float>(j)}); }

    void Hold(Engine::Key key) {
        Engine::Input::QueueKeyDown(key);
        Frames(1);
    }
    void Let(Engine::Key key) {
        Engine::Input::QueueKeyUp(key);
        Frames(1);
    }
    // Moves there, then presses and releases a frame apart, resting a few frames on each step.
    void Click(glm::vec2 point) { Drag({point}); }
    void Drag(std::initializer_list<glm::vec2> points, int rest = 3) {
        host->Move(*points.begin());
        Frames(1);
        host->Press(*points.begin());
        Frames(rest);
        for (glm::vec2 point : points) {
            host->Move(point);
            Frames(rest);
        }
        host->Release(*(points.end() - 1));
        Frames(2);
    }
    // Clicks with keys held, letting them go after.
    void ClickWith(std::initializer_list<Engine::Key> keys, glm::vec2 point) {
        for (Engine::Key key : keys)
            Hold(key);
        Click(point);
        for (Engine::Key key : keys)
            Let(key);
    }
    // Presses a control of the side panel by its label.
    void Press(const std::string& control) {
        const std::optional<glm::vec2> at = Panel().ControlAt(control);
        ASSERT_TRUE(at) << "no control " << control;
        Click(*at);
    }

    std::unique_ptr<Engine::HeadlessHost> host;
    std::unique_ptr<Engine::Runtime> runtime;
};

class EditorFixture : public ::testing::Test, public EditorSession {
protected:
    void SetUp() override {
        folder = Testing::FreshFolder("plimvoke-editor");
        Engine::Assets::SetRoot(SourceAssets());
        Engine::Log::ResetErrorCount();
        Engine::Log::SetTap([this](Engine::Log::Level level, std::string_view line) {
            if (level == Engine::Log::Level::Error)
                errors.emplace_back(line);
        });
    }
    void TearDown() override {
        Stop();
        Engine::Log::SetTap(nullptr);
        fs::remove_all(folder);
    }
    // Starts the editor on a stage file of the temporary folder.
    void Start(const std::string& file = "stage.bytes") { StartEditor(folder / file); }

    fs::path folder;
    std::vector<std::string> errors;
};

} // namespace Testing
