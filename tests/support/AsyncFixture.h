#pragma once
// A frame loop for task and tween tests: frames of a fixed length on a virtual clock, and a clean scheduler,
// tween system and log before and after each test.
#include "engine/async/Scheduler.h"
#include "engine/async/Tweens.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Testing {

// Counts the instances alive, to check that coroutine frames are freed.
struct Alive {
    static inline int count = 0;
    Alive() { ++count; }
    Alive(const Alive&) { ++count; }
    ~Alive() { --count; }
};

class AsyncFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Scheduler::Shutdown();
        Engine::Tweens::Shutdown();
        Engine::Time::Reset(0);
        Engine::Time::SetTimeScale(1);
        Engine::Log::ResetErrorCount();
        Engine::Log::SetTap([this](Engine::Log::Level level, std::string_view line) {
            if (level == Engine::Log::Level::Error)
                errors.emplace_back(line);
            else
                lines.emplace_back(line);
        });
        Alive::count = 0;
    }
    void TearDown() override {
        Engine::Tweens::Shutdown();
        Engine::Scheduler::Shutdown();
        Engine::Log::SetTap(nullptr);
        // The errors a test provoked are its own; the next test starts from none.
        Engine::Log::ResetErrorCount();
        EXPECT_EQ(Alive::count, 0) << "a coroutine frame outlived its test";
    }

    // One frame in the engine's order: tasks at Update, tweens, tasks at LateUpdate, then at EndOfFrame.
    void Frame(double seconds = 0.1) {
        clock += seconds;
        Engine::Time::BeginFrame(clock);
        Engine::Scheduler::Run(Engine::FrameTiming::Update);
        Engine::Tweens::Update();
        Engine::Scheduler::Run(Engine::FrameTiming::LateUpdate);
        Engine::Scheduler::Run(Engine::FrameTiming::EndOfFrame);
    }
    void Frames(int count, double seconds = 0.1) {
        for (int i = 0; i < count; ++i)
            Frame(seconds);
    }

    double clock = 0;
    std::vector<std::string> errors;
    std::vector<std::string> lines;
};

} // namespace Testing
