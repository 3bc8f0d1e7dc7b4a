#pragma once
// Start hooks let classes with static state reset it, so one process can start the game many times.
// Each hook runs at every start of the engine, in the order registered within its phase; a hook added while its
// phase runs first runs at the next start.
#include <functional>
#include <string>

namespace Engine::StartHooks {

enum class Phase {
    SubsystemRegistration, // first, before anything else of a start
    BeforeSceneLoad,       // before the first scene is built
    AfterSceneLoad,        // after the first scene is built and wired
};

void Add(Phase phase, std::function<void()> hook);
// Runs the hooks of one phase; the frame loop calls this.
void Run(Phase phase);
// Forgets every hook; for tests that register their own.
void Clear();

} // namespace Engine::StartHooks
