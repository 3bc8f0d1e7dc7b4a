#include "engine/core/StartHooks.h"

#include <array>
#include <vector>

namespace Engine::StartHooks {
namespace {

std::array<std::vector<std::function<void()>>, 3>& Hooks() {
    static std::array<std::vector<std::function<void()>>, 3> hooks;
    return hooks;
}

} // namespace

void Add(Phase phase, std::function<void()> hook) { Hooks()[static_cast<int>(phase)].push_back(std::move(hook)); }

void Run(Phase phase) {
    // By a count fixed before the loop, and each hook copied: a hook may add hooks, which run from the next start.
    const auto& hooks = Hooks()[static_cast<int>(phase)];
    const std::size_t count = hooks.size();
    for (std::size_t i = 0; i < count && i < hooks.size(); ++i) {
        const std::function<void()> hook = hooks[i];
        hook();
    }
}

void Clear() {
    for (auto& list : Hooks())
        list.clear();
}

} // namespace Engine::StartHooks
