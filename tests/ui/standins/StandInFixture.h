#pragma once
// The game's services on the desktop stand-ins, run by the real frame loop on the headless host, with the
// stand-ins' views in place and a button of the game on its topmost screen. The player acts only through the host:
// pointer presses and releases at what is drawn, and keys. Start and Stop make a new run on the same data folder.
#include "data/save/Savers.h"
#include "engine/core/StartHooks.h"
#include "engine/core/Time.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/Runtime.h"
#include "kit/integration/IAPMaster.h"
#include "kit/integration/SDKProvider.h"
#include "platform/DataFolder.h"
#include "platform/Preferences.h"
#include "platform/desktop/StandIns.h"
#include "services/ServiceStartHooks.h"
#include "services/ads/AdManager.h"
#include "support/Folders.h"
#include "ui/Layout.h"
#include "ui/ScreenFixture.h"
#include "ui/SortingOrder.h"
#include "ui/standins/StandInViews.h"
#include "ui/widgets/UIAppButton.h"

#include <functional>
#include <memory>

namespace UiTest {

class StandInFixture : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        folder = Testing::FreshFolder("plimvoke-standins");
        Platform::DataFolder::Set(folder);
        Engine::StartHooks::Clear();
        Game::SaveData::RegisterStartHooks();
        Game::RegisterServiceStartHooks();
        Start();
    }
    void TearDown() override {
        Stop();
        Engine::StartHooks::Clear();
        Platform::DataFolder::Set(std::nullopt);
        std::filesystem::remove_all(folder);
        ScreenFixture::TearDown();
    }

    // A run of the game: the scene with the game's topmost button and the stand-ins' views, the services booted.
    void Start() {
        Platform::Preferences::Open();
        host = std::make_unique<Engine::HeadlessHost>();
        // The canvases are laid out as they are drawn, so pointers hit what a player would see.
        host->SetDraws(true);
        runtime =
            std::make_unique<Engine::Runtime>(*host, Engine::FrameSteps{.draw = [] { Engine::Canvas::BuildAll(); }});
        Engine::SceneManager::Register("StandIns", [this](Engine::Scene& scene) {
            Engine::GameObject& top = Game::UI::Layout::Screen(scene, "Top", Game::UI::SortingOrder::Loading);
            behind = &Game::UI::Layout::Button(top, "Behind", {.place = Game::UI::Layout::Center({700, 170})}).button;
            behind->OnClickWithInterval().Subscribe(*behind, [this] { ++behindClicks; });
            Game::UI::AddStandInViews();
        });
        runtime->Start("StandIns");
        Engine::Time::SetTargetFrameRate(30);
        Engine::Task<> boot = VerdiloxTeamQuil::Integration::SDKProvider::Instance().Initialize(false, {});
        ASSERT_TRUE(RunUntil([&] { return boot.IsCompleted() && Game::AdManager::Instance().IsRewardReady(); }));
    }
    // The run ends as quitting would; the stand-ins and their kept files are read again at the next start.
    void Stop() {
        if (runtime)
            runtime->Stop();
        runtime.reset();
        host.reset();
        VerdiloxTeamQuil::Integration::SDKProvider::Reset();
        VerdiloxTeamQuil::Integration::IAPMaster::Reset();
        Platform::Services::Reset();
        Platform::Preferences::Close();
    }

    void Run(int frames = 1) { runtime->RunFrames(frames); }
    void RunSeconds(double seconds) { Run(static_cast<int>(seconds * 30 + 0.5)); }
    bool RunUntil(const std::function<bool()>& condition, int limit = 600) {
        for (int frame = 0; frame < limit && !condition(); ++frame)
            Run();
        return condition();
    }

    // A click as a player makes it: the pointer goes down on the middle of the object as drawn, and up a frame later.
    void Click(const Engine::GameObject& object) {
        const glm::vec2 point = ScreenPoint(object);
        host->Press(point);
        Run();
        host->Release(point);
        Run();
    }
    void Click(const Game::UI::UIAppButton& button) { Click(button.GameObject()); }
    void PressBack() {
        host->PressKey(Engine::Key::Back);
        Run(2);
    }

    static Platform::Desktop::StandIns& Desk() { return Platform::Desktop::Current(); }

    std::filesystem::path folder;
    std::unique_ptr<Engine::HeadlessHost> host;
    std::unique_ptr<Engine::Runtime> runtime;
    Game::UI::UIAppButton* behind = nullptr;
    int behindClicks = 0;
};

} // namespace UiTest
