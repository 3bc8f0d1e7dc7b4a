// Building the fully furnished home from the shipped masters and templates, as the first home load does: five
// houses of eighteen rooms with every extension and piece of furniture bought, then the wall heights and weeds.
#include "FurnishedHomeScene.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Game;

void BuildFullyFurnishedHome(benchmark::State& state) {
    Bench::FurnishedHomeScene home;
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
