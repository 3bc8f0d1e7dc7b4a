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
    for (const auto& hook : Hooks()[static_cast<int>(phase)])
        hook();
}

void Clear() {
    for (auto& list : Hooks())
        list.clear();
}

} // namespace Engine::StartHooks
