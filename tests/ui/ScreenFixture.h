#pragma once
// A game scene on a 1080 by 1920 screen with the game's own assets, a fresh save store, a frame loop in the engine's
// order on a virtual clock, taps on what is really drawn, and a log in which any error fails the test.
#include "data/save/SaveFixture.h"
#include "data/save/Savers.h"
#include "engine/assets/AssetStore.h"
#include "engine/async/Scheduler.h"
#include "engine/async/Tweens.h"
#include "engine/canvas/Atlas.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasScreen.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/core/Clock.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "kit/VibrationManager.h"
#include "platform/Reachability.h"
#include "platform/Services.h"
#include "platform/desktop/DesktopHaptics.h"
#include "support/Folders.h"
#include "support/SceneFrame.h"
#include "ui/Icons.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace UiTest {

class ScreenFixture : public SaveTest::SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        auto virtualClock = std::make_unique<Engine::VirtualClock>();
        _clock = virtualClock.get();
        Engine::Clock::Install(std::move(virtualClock));
        Engine::Scheduler::Shutdown();
        Engine::Tweens::Shutdown();
        Engine::SceneManager::Shutdown();
        Engine::SceneManager::Register("Game", [](Engine::Scene&) {});
        Engine::SceneManager::LoadNow("Game");
        Engine::Assets::SetRoot(Testing::ShippedAssets());
        Game::UI::ResetThemeSprites();
        Engine::CanvasScreen::Reset();
        Engine::CanvasScreen::SetSize({1080, 1920});
        Engine::Input::Reset();
        Engine::EventSystem::Reset();
        Engine::Atlas::ResetShared();
        Engine::Time::Reset(0);
        Engine::Time::SetTimeScale(1);
        Platform::Services::Reset();
        Platform::Reachability::SetInternetReachable(true);
        VerdiloxTeamQuil::VibrationManager::Reset();
        Engine::Log::ResetErrorCount();
        Engine::Log::SetTap([this](Engine::Log::Level level, std::string_view line) {
            (level == Engine::Log::Level::Error ? errors : lines).emplace_back(line);
        });
    }
    void TearDown() override {
        Engine::Tweens::Shutdown();
        Engine::Scheduler::Shutdown();
        Engine::SceneManager::Shutdown();
        Engine::EventSystem::Reset();
        Platform::Reachability::SetInternetReachable(true);
        Engine::Log::SetTap(nullptr);
        EXPECT_TRUE(errors.empty()) << errors.front();
        Engine::Clock::Install(nullptr);
        SaveFixture::TearDown();
    }

    Engine::Scene& Scene() { return Engine::SceneManager::Active(); }

    void Frame(double seconds = 1.0 / 30) {
        clock += seconds;
        _clock->Advance(seconds);
        Engine::Input::BeginFrame();
        Testing::StepFrame(clock, Engine::Canvas::BuildAll);
    }
    void Frames(int count, double seconds = 1.0 / 30) {
        for (int k = 0; k < count; ++k)
            Frame(seconds);
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 30 + 0.5)); }

    // The screen point at the middle of an object as last drawn.
    static glm::vec2 ScreenPoint(const Engine::GameObject& object) {
        const auto corners = object.GetComponent<Engine::RectTransform>()->WorldCorners();
        const auto& canvas = object.GetComponentInParent<Engine::Canvas>()->RootCanvas();
        return canvas.CanvasToScreen(canvas.WorldToCanvas((corners[0] + corners[2]) * 0.5f));
    }

    // A tap as a finger makes it: down in one frame, up in the next, with the UI hit-tested as drawn.
    void Tap(glm::vec2 screen) {
        Pointer(screen, true);
        Frame();
        Pointer(screen, false);
        Frame();
    }
    void Tap(const Engine::GameObject& object) { Tap(ScreenPoint(object)); }
    static void Pointer(glm::vec2 screen, bool pressed) {
        Engine::Canvas::BuildAll();
        const Engine::PointerInput input{0, screen, pressed};
        Engine::EventSystem::Process({&input, 1});
    }

    // Whether a pointer at the object's middle reaches it (or something below it), and not a cover above.
    static bool Hittable(const Engine::GameObject& object) {
        Engine::Canvas::BuildAll();
        const auto hits = Engine::EventSystem::Hits(ScreenPoint(object));
        if (hits.empty())
            return false;
        for (const Engine::Transform* t = &hits.front().object->Transform(); t; t = t->Parent())
            if (&t->GameObject() == &object)
                return true;
        return false;
    }

    static std::vector<Platform::HapticPreset> Felt() {
        return dynamic_cast<Platform::Desktop::DesktopHaptics&>(Platform::Services::Haptics()).Played;
    }

    std::vector<std::string> errors;
    std::vector<std::string> lines;
    double clock = 0;

private:
    Engine::VirtualClock* _clock = nullptr;
};

} // namespace UiTest
