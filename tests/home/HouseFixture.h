/*
 * Prepares a scene for tests of the shipped house content and sorts what is logged into errors,
 * warnings and other lines. SetUp resets the engine's global state and the save before it
 * registers templates, and taps the log last; TearDown undoes this and then judges the errors.
 * Tests move time on with Frame or Seconds, which share one clock.
 */
#pragma once
// A scene with the house templates registered, the shipped assets, a save store in a fresh temporary folder and a
// log the tests read; errors fail the test unless it takes them.
#include "data/save/SaveData.h"
#include "data/save/Savers.h"
#include "engine/assets/AssetStore.h"
#include "engine/async/Scheduler.h"
#include "engine/async/Tweens.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "home/content/HouseTemplates.h"
#include "support/Folders.h"
#include "support/SceneFrame.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace HouseTest {

inline std::filesystem::path AssetFolder() { return Testing::ShippedAssets(); }

class HouseFixture : public ::testing::Test {
protected:
    void SetUp() override {
        _folder = Testing::FreshFolder("plimvoke-home");
        Game::SaveData::SaveData::RuntimeInitializeOnLoad();
        Game::SaveData::SaveData::SetFiles(nullptr);
        Game::SaveData::SaveData::SetDataDirectory(_folder);
        Game::SaveData::SaveData::SetEncryption("test-passphrase-0123456789abcdef");
        // Dropped after the folder is set, so that the saver next made belongs to this test's
        // store.
        Game::SaveData::MyHouseDataSaver::ResetInstance();
        Engine::Assets::SetRoot(AssetFolder());
        Engine::Scheduler::Shutdown();
        Engine::Tweens::Shutdown();
        Engine::SceneManager::Shutdown();
        Engine::SceneManager::Register("home", [](Engine::Scene&) {});
        Engine::SceneManager::LoadNow("home");
        Engine::Templates::Clear();
        Game::HouseContent::RegisterHouseTemplates();
        Engine::Time::Reset(0);
        Engine::Time::SetTimeScale(1);
        // The tap holds a pointer to this fixture, so TearDown has to remove it before the object
        // dies. Each line is copied into a string, as the view need not outlive the call.
        Engine::Log::SetTap([this](Engine::Log::Level level, std::string_view line) {
            (level == Engine::Log::Level::Error     ? errors
             : level == Engine::Log::Level::Warning ? warnings
                                                    : lines)
                .emplace_back(line);
        });
    }
    void TearDown() override {
        Engine::Tweens::Shutdown();
        Engine::Scheduler::Shutdown();
        Engine::SceneManager::Shutdown();
        Engine::Templates::Clear();
        Engine::Log::SetTap(nullptr);
        Engine::Log::ResetErrorCount();
        Game::SaveData::MyHouseDataSaver::ResetInstance();
        Game::SaveData::SaveData::RuntimeInitializeOnLoad();
        std::filesystem::remove_all(_folder);
        // The first error is read only when the check fails, so an empty list is fine here.
        EXPECT_TRUE(errors.empty()) << errors.front();
    }

    void Frame(double seconds = 1.0 / 30) {
        clock += seconds;
        Testing::StepFrame(clock);
    }
    void Seconds(double seconds) {
        // Rounds up to whole frames: 0.05 seconds steps two frames of a thirtieth.
        for (double t = 0; t < seconds; t += 1.0 / 30)
            Frame();
    }

    double clock = 0;
    // A test that provokes errors must clear the first list itself before TearDown looks at it.
    std::vector<std::string> errors, warnings, lines;

private:
    std::filesystem::path _folder;
};

} // namespace HouseTest
