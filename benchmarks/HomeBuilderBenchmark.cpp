// Building the fully furnished home from the shipped masters and templates, as the first home load does: five
// houses of eighteen rooms with every extension and piece of furniture bought, then the wall heights and weeds.
#include "board/templates/BoardTemplates.h"
#include "data/save/SaveData.h"
#include "engine/async/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "home/FullHome.h"
#include "home/MyHouseBuilder.h"
#include "home/blocks/MyHouseBlockTemplates.h"
#include "home/content/HouseTemplates.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>

namespace {

using namespace Game;

class FullHome {
public:
    FullHome() {
        Engine::Assets::SetRoot(std::filesystem::path(__FILE__).parent_path().parent_path() / "assets");
        std::string folder = (std::filesystem::temp_directory_path() / "plimvoke-bench-XXXXXX").string();
        _folder = ::mkdtemp(folder.data());
        SaveData::SaveData::SetDataDirectory(_folder);
        SaveData::SaveData::SetEncryption("benchmark-passphrase-0123456789ab");
        Engine::SceneManager::Register("home", [](Engine::Scene&) {});
        Engine::SceneManager::LoadNow("home");
        BoardTemplates::Register();
        MyHouseBlockTemplates::Register();
        HouseContent::RegisterHouseTemplates();
        _masters = HomeTest::LoadShippedMasters();
        HomeTest::FurnishEverything(_masters);
    }
    ~FullHome() {
        Engine::Scheduler::Shutdown();
        Engine::SceneManager::Shutdown();
        std::filesystem::remove_all(_folder);
    }

    Engine::Ref<MyHouseGroup> Build() {
        Engine::Task<Engine::Ref<MyHouseGroup>> build =
            MyHouseBuilder::Build(_masters.rooms, _masters.upgrades, _masters.properties, {});
        while (!build.IsCompleted()) {
            Engine::Time::BeginFrame(_clock += 1.0 / 30);
            Engine::Scheduler::Run(Engine::FrameTiming::Update);
        }
        Engine::Ref<MyHouseGroup> group = build.Result();
        MyHouseBuilder::RefreshWalls(*group);
        MyHouseBuilder::AppendWeeds(*group);
        return group;
    }

private:
    HomeTest::ShippedMasters _masters;
    std::filesystem::path _folder;
    double _clock = 0;
};

void BuildFullyFurnishedHome(benchmark::State& state) {
    FullHome home;
    int rooms = 0;
    for (auto _ : state) {
        Engine::Ref<MyHouseGroup> group = home.Build();
        state.PauseTiming();
        rooms = 0;
        for (const MyHouse* house : group->MyHouses())
            rooms += house->BlockCount();
        group->GameObject().Destroy();
        Engine::SceneManager::RunEndOfFrame();
        state.ResumeTiming();
    }
    state.counters["rooms"] = rooms;
}
BENCHMARK(BuildFullyFurnishedHome)->Unit(benchmark::kMillisecond);

} // namespace
