#pragma once
// A fresh game process for kit tests: a temporary data folder, the shipped settings assets, new desktop
// stand-ins and providers, and frames that first run what the stand-ins posted, as the frame loop does.
#include "engine/assets/AssetStore.h"
#include "engine/core/MainThread.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "kit/BuildFlags.h"
#include "kit/VibrationManager.h"
#include "kit/integration/AdjustEventToken.h"
#include "kit/integration/IAPMaster.h"
#include "kit/integration/SDKProvider.h"
#include "platform/DataFolder.h"
#include "platform/Http.h"
#include "platform/Preferences.h"
#include "platform/Services.h"
#include "platform/desktop/StandIns.h"
#include "support/AsyncFixture.h"
#include "support/Folders.h"

#include <filesystem>
#include <functional>
#include <unistd.h>

namespace Testing {

class KitFixture : public AsyncFixture {
protected:
    void SetUp() override {
        AsyncFixture::SetUp();
        folder =
            std::filesystem::temp_directory_path() / ("plimvoke-kit-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Engine::Assets::SetRoot(Testing::ShippedAssets());
        Engine::MainThread::Clear();
        Platform::DataFolder::Set(folder);
        Restart();
    }

    void TearDown() override {
        Platform::Http::Shutdown();
        Stop();
        Engine::Templates::Clear();
        Engine::SceneManager::Shutdown();
        Engine::MainThread::Clear();
        Platform::DataFolder::Set(std::nullopt);
        std::filesystem::remove_all(folder);
        AsyncFixture::TearDown();
    }

    // Ends this run as quitting would: the preferences are saved and every provider and stand-in forgotten.
    void Stop() {
        VerdiloxTeamQuil::Integration::SDKProvider::Reset();
        VerdiloxTeamQuil::Integration::IAPMaster::Reset();
        VerdiloxTeamQuil::Integration::AdjustEventToken::Reset();
        VerdiloxTeamQuil::VibrationManager::Reset();
        Platform::Services::Reset();
        Platform::Preferences::Close();
        VerdiloxTeamQuil::BuildFlags::SetDevelopment(false);
        VerdiloxTeamQuil::BuildFlags::SetEditor(false);
    }

    // A new run in the same data folder.
    void Restart() {
        Stop();
        Engine::Scheduler::Shutdown();
        Engine::MainThread::Clear();
        Platform::Preferences::Open();
    }

    void Frame(double seconds = 0.1) {
        Engine::MainThread::RunPosted();
        AsyncFixture::Frame(seconds);
    }
    void Frames(int count, double seconds = 0.1) {
        for (int i = 0; i < count; ++i)
            Frame(seconds);
    }
    // Frames until the condition holds; the number of frames it took, or -1 after the limit.
    int FramesUntil(const std::function<bool()>& condition, int limit = 1000, double seconds = 0.1) {
        for (int frames = 0; frames < limit; ++frames) {
            if (condition())
                return frames;
            Frame(seconds);
        }
        return condition() ? limit : -1;
    }

    static Platform::Desktop::StandIns& Desk() { return Platform::Desktop::Current(); }
    static VerdiloxTeamQuil::Integration::SDKProvider& Sdk() {
        return VerdiloxTeamQuil::Integration::SDKProvider::Instance();
    }

    std::filesystem::path folder;
};

} // namespace Testing
