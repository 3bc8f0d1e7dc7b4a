#pragma once
// Environment: the scenery around the board, one root per look (the game's paper, the home's garden, the calm plot
// of the floor plan), of which exactly one is shown, and the four signboards of the garden that stand for the
// houses still locked. Scenery::Create builds it; a look given to BuildWhenFirstShown is filled in the first time
// Setup shows it, so a look never seen costs nothing.
// Misuse: calling Setup or SetSignboard before SetRoots; both throw.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <array>
#include <functional>

namespace Game {

class Environment : public Engine::Component {
public:
    enum class Mode { Game = 0, Home = 1, FloorPlan = 2 };

    void SetRoots(Engine::GameObject& game, Engine::GameObject& home, Engine::GameObject& floorPlan,
                  std::array<Engine::GameObject*, 4> signboards);
    // Fills the mode's root, empty until then, just before Setup first shows it.
    void BuildWhenFirstShown(Mode mode, std::function<void(Engine::GameObject& root)> build);
    void Setup(Mode mode);
    void SetSignboard(bool bBoard1, bool bBoard2, bool bBoard3, bool bBoard4);
    Mode CurrentMode() const { return _mode; }

private:
    Engine::GameObject& Root(Mode mode) const;

    Engine::Ref<Engine::GameObject> _game;
    Engine::Ref<Engine::GameObject> _home;
    Engine::Ref<Engine::GameObject> _floorPlan;
    std::array<Engine::Ref<Engine::GameObject>, 4> _signboards;
    std::array<std::function<void(Engine::GameObject&)>, 3> _builds;
    Mode _mode = Mode::Game;
};

} // namespace Game
