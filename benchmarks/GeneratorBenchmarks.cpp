// The editor's random stage generators, each making one 8 x 8 stage per iteration from a new seed.
#include "editor/generate/StageGenerator.h"
#include "editor/generate/StageGeneratorV2.h"
#include "engine/core/Log.h"

#include <benchmark/benchmark.h>

namespace {

// Rooms, doors and half cells, twelve rooms asked for: about as many as the grid holds.
void StageGeneratorV2Generate(benchmark::State& state) {
    Engine::Log::SetTap([](Engine::Log::Level, std::string_view) {}); // its limits are logged, not measured
    std::uint32_t seed = 1;
    for (auto _ : state) {
        StageEdit::GeneratorRandom random(seed++);
        benchmark::DoNotOptimize(StageEdit::StageGeneratorV2(random).Generate(12));
    }
    Engine::Log::SetTap(nullptr);
}
BENCHMARK(StageGeneratorV2Generate);

void StageGeneratorGenerate(benchmark::State& state) {
    std::uint32_t seed = 1;
    for (auto _ : state) {
        StageEdit::GeneratorRandom random(seed++);
        benchmark::DoNotOptimize(StageEdit::StageGenerator(random).Generate(8, 8, 2, 6));
    }
}
BENCHMARK(StageGeneratorGenerate);

} // namespace
