#pragma once
// StageEditPlayer: the play-test. It builds the level being edited with the game's own stage builder, tray layout,
// board and pointer input, lets the developer solve it and shows the game's result screen when every room is fixed;
// closing that screen plays the same level again from a fresh stage. A new record (ConvertFromMaster) interrupts
// whatever runs and is built one frame later. It counts no time, pays nothing and writes no save.
// A record the board refuses (its rooms do not fit the tray, a record it cannot build) is reported through
// Problem() and waits for the next record.
// Misuse: a scene without a main camera and a GameLayout; two play-tests in one scene (they share the result screen).
#include "board/GameLayout.h"
#include "board/Stage.h"
#include "control/InputController.h"
#include "data/master/LevelMaster.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>

namespace StageEdit {

class StageEditPlayer : public Engine::Component {
public:
    StageEditPlayer(Game::GameLayout& gameLayout, int seed) : _gameLayout(gameLayout), _seed(seed) {}

    const std::optional<Game::Master::LevelMaster>& ConvertToMaster() const { return _levelMaster; }
    // None is ignored.
    void ConvertFromMaster(std::optional<Game::Master::LevelMaster> levelMaster);

    int Seed() const { return _seed; }
    void SetSeed(int seed) { _seed = seed; }
    // The stage being played, while there is one.
    Game::Stage* Stage() const { return _stage.Get(); }
    // Why the last record could not be played; empty when it could.
    const std::string& Problem() const { return _problem; }
    // The stage is solved and the result screen is up.
    bool Cleared() const { return _cleared; }

protected:
    void Awake() override;
    void Start() override;

private:
    static Engine::Task<> MainLoop(Engine::Ref<StageEditPlayer> self, Engine::CancellationToken ct);
    bool Build();
    void ShowResult();
    bool ResultAnswered() const;

    Engine::Ref<Game::GameLayout> _gameLayout;
    int _seed;
    bool _bInterrupt = false;
    bool _cleared = false;
    Engine::Ref<Game::InputController> _inputController;
    std::optional<Game::Master::LevelMaster> _levelMaster;
    Engine::Ref<Game::Stage> _stage;
    std::string _problem;
};

} // namespace StageEdit
