/*
 * Switches between three scenery roots and fills each one late. SetRoots must come first, because
 * Setup reaches the roots through Root, which throws while they are unset. Builds wait in an array
 * indexed by the mode's number, so a new mode needs a slot there too.
 */
#include "board/Environment.h"

#include <stdexcept>
#include <utility>

namespace Game {

void Environment::SetRoots(Engine::GameObject& game, Engine::GameObject& home, Engine::GameObject& floorPlan,
                           std::array<Engine::GameObject*, 4> signboards) {
    _game = game;
    _home = home;
    _floorPlan = floorPlan;
    // A null signboard is accepted here and stays empty; SetSignboard throws when it reaches it.
    for (std::size_t k = 0; k < 4; ++k)
        _signboards[k] = signboards[k] ? Engine::Ref<Engine::GameObject>(*signboards[k]) : nullptr;
}

Engine::GameObject& Environment::Root(Mode mode) const {
    const Engine::Ref<Engine::GameObject>& root =
        mode == Mode::Game ? _game : (mode == Mode::Home ? _home : _floorPlan);
    if (!root)
        throw std::logic_error("the environment has no scenery roots");
    return *root;
}

void Environment::BuildWhenFirstShown(Mode mode, std::function<void(Engine::GameObject& root)> build) {
    // Replaces a build still waiting for this mode.
    _builds[static_cast<std::size_t>(mode)] = std::move(build);
}

void Environment::Setup(Mode mode) {
    if (auto& build = _builds[static_cast<std::size_t>(mode)]) {
        // Taken out before it runs, so a look is laid once.
        const auto once = std::exchange(build, nullptr);
        // Runs before the roots are switched, so the look is complete by the time the loop below
        // activates it.
        once(Root(mode));
    }
    for (Mode each : {Mode::Game, Mode::Home, Mode::FloorPlan})
        Root(each).SetActive(each == mode);
    _mode = mode;
}

void Environment::SetSignboard(bool bBoard1, bool bBoard2, bool bBoard3, bool bBoard4) {
    const std::array<bool, 4> shown = {bBoard1, bBoard2, bBoard3, bBoard4};
    for (std::size_t k = 0; k < 4; ++k) {
        if (!_signboards[k])
            throw std::logic_error("the environment has no signboard " + std::to_string(k + 1));
        _signboards[k]->SetActive(shown[k]);
    }
}

} // namespace Game
