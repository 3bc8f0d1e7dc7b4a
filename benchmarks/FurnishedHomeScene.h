#pragma once
// The fully furnished home built as the first home load builds it: the shipped masters and templates, five houses
// of eighteen rooms with every extension and piece of furniture bought, then the wall heights and weeds. Shared by
// the build benchmark and the frame-time benchmark.
// Contract: one at a time; it owns the scene manager, the save folder and the scheduler while it lives.
#include "board/templates/BoardTemplates.h"
#include "data/save/SaveData.h"
#include "engine/async/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "home/FullHome.h"
#include "home/MyHouseBuilder.h"
#include "home/blocks/MyHouseBlockTemplates.h"
#include "home/content/HouseTemplates.h"

#include <cstdlib>
#include <filesystem>

namespace Bench {

class FurnishedHomeScene {
public:
    FurnishedHomeScene() {
        Engine::Assets::SetRoot(std::filesystem::path(__FILE__).parent_path().parent_path() / "assets");
        std::string folder = (std::filesystem::temp_directory_path() / "plimvoke-bench-XXXXXX").string();
        _folder = ::mkdtemp(folder.data());
        Game::SaveData::SaveData::SetDataDirectory(_folder);
        Game::SaveData::SaveData::SetEncryption("benchmark-passphrase-0123456789ab");
        Engine::SceneManager::Register("home", [](Engine::Scene&) {});
        Engine::SceneManager::LoadNow("home");
        Game::BoardTemplates::Register();
        Game::MyHouseBlockTemplates::Register();
        Game::HouseContent::RegisterHouseTemplates();
        _masters = HomeTest::LoadShippedMasters();
        HomeTest::FurnishEverything(_masters);
    }
    ~FurnishedHomeScene() {
        Engine::Scheduler::Shutdown();
        Engine::SceneManager::Shutdown();
        std::filesystem::remove_all(_folder);
    }
    FurnishedHomeScene(const FurnishedHomeScene&) = delete;
    FurnishedHomeScene& operator=(const FurnishedHomeScene&) = delete;

    Engine::Ref<Game::MyHouseGroup> Build() {
        Engine::Task<Engine::Ref<Game::MyHouseGroup>> build =
            Game::MyHouseBuilder::Build(_masters.rooms, _masters.upgrades, _masters.properties, {});
        while (!build.IsCompleted()) {
            Engine::Time::BeginFrame(_clock += 1.0 / 30);
            Engine::Scheduler::Run(Engine::FrameTiming::Update);
        }
        Engine::Ref<Game::MyHouseGroup> group = build.Result();
        Game::MyHouseBuilder::RefreshWalls(*group);
        Game::MyHouseBuilder::AppendWeeds(*group);
        return group;
    }

private:
    HomeTest::ShippedMasters _masters;
    std::filesystem::path _folder;
    double _clock = 0;
};

} // namespace Bench
