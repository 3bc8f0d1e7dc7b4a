/*
 * Answers queries through one shared set of callbacks; each is checked on its own, so either may
 * stay empty.
 */
#include "control/HomeQueries.h"

#include "engine/core/StartHooks.h"

namespace Game::HomeQueries {
namespace {

Answers& Current() {
    static Answers answers;
    return answers;
}

// Initialized for its side effect: it adds the reset hook during static initialization.
const bool registered = [] {
    Engine::StartHooks::Add(Engine::StartHooks::Phase::SubsystemRegistration, Reset);
    return true;
}();

} // namespace

void Connect(Answers answers) { Current() = std::move(answers); }

void Reset() { Current() = {}; }

bool IsUpgraded(int upgradeId) { return Current().isUpgraded && Current().isUpgraded(upgradeId); }

int GetUnlockHouseCount() { return Current().unlockHouseCount ? Current().unlockHouseCount() : 1; }

} // namespace Game::HomeQueries
