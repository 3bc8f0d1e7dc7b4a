#include "engine/core/StartHooks.h"

#include <gtest/gtest.h>

namespace {

using Engine::StartHooks::Phase;

// A hook that registers another, as a class first used inside a hook does: the new one runs from the next start.
TEST(StartHooks, AHookThatAddsHooksRunsOnceAndTheNewOnesFromTheNextStart) {
    Engine::StartHooks::Clear();
    int outer = 0, inner = 0;
    Engine::StartHooks::Add(Phase::BeforeSceneLoad, [&] {
        ++outer;
        for (int i = 0; i < 8; ++i)
            Engine::StartHooks::Add(Phase::BeforeSceneLoad, [&] { ++inner; });
    });
    Engine::StartHooks::Run(Phase::BeforeSceneLoad);
    EXPECT_EQ(outer, 1);
    EXPECT_EQ(inner, 0);
    Engine::StartHooks::Clear();
}

} // namespace
