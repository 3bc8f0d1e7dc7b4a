// Costs of the task and tween machinery per frame.
#include "engine/async/Task.h"
#include "engine/async/Tweens.h"
#include "engine/async/Yield.h"
#include "engine/core/Time.h"

#include <benchmark/benchmark.h>

namespace {

// The body holds no await, so nothing in it can suspend, and the loop that awaits it below
// measures the cost of a task alone.
Engine::Task<int> Immediate(int value) { co_return value; }

Engine::Task<long> SumOfImmediates(int count) {
    long sum = 0;
    for (int i = 0; i < count; ++i)
        sum += co_await Immediate(i);
    co_return sum;
}

void SynchronousAwaits(benchmark::State& state) {
    // Result() is taken with no scheduler run in between, which works because nothing in the chain
    // waits for a frame.
    for (auto _ : state)
        benchmark::DoNotOptimize(SumOfImmediates(1000).Result());
    // Counts the inner awaits, 1000 per iteration, so the reported rate is per await.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(SynchronousAwaits);

Engine::Task<> EveryFrame() {
    for (;;)
        co_await Engine::NextFrame();
}

// One frame of a thousand tasks that wait for the next frame.
void ThousandWaitingTasks(benchmark::State& state) {
    for (int i = 0; i < 1000; ++i)
        EveryFrame().Forget();
    double clock = 0;
    for (auto _ : state) {
        Engine::Time::BeginFrame(clock += 1.0 / 60);
        Engine::Scheduler::Run(Engine::FrameTiming::Update);
    }
    // EveryFrame never returns by itself, so its tasks are ended here, once the timed loop is
    // over.
    Engine::Scheduler::Shutdown();
}
BENCHMARK(ThousandWaitingTasks);

// One frame of a thousand endless yo-yo tweens.
void ThousandTweens(benchmark::State& state) {
    // Sized once and never resized, because the tweens' lambdas hold references to its elements
    // until the shutdown below.
    std::vector<float> values(1000);
    for (float& value : values)
        Engine::Tweens::To<float>([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 0.5f)
            .SetLoops(-1, Engine::LoopType::Yoyo);
    double clock = 0;
    for (auto _ : state) {
        Engine::Time::BeginFrame(clock += 1.0 / 60);
        Engine::Tweens::Update();
    }
    Engine::Tweens::Shutdown();
}
BENCHMARK(ThousandTweens);

} // namespace
