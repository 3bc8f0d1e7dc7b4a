#pragma once
// CreativeController: the footage scene's stage, played for recordings: built from its level record, optionally
// recoloured from a palette, laid out and framed as in a level, with the coin header hidden and the music on. With
// the result switched on, placing every block plays the clearing sequence with fixed values (no coins, nothing
// paid or saved) and ends at the result screen's answer. Bombs, timers, hints and the game's own win test take no
// part. Destroying the object ends the sequence at its next wait; a bad record or an empty palette ends it at once.
#include "board/GameLayout.h"
#include "board/Stage.h"
#include "control/InputController.h"
#include "debug/footage/CreativeSettings.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Game::Dev {

class CreativeController : public Engine::Component {
public:
    enum class Phase { Loading, Playing, Result, Done };

    void Setup(CreativeSettings settings) { _settings = std::move(settings); }
    Phase CurrentPhase() const { return _phase; }
    Stage* CurrentStage() const { return _stage.Get(); }

protected:
    void Start() override;

private:
    Engine::Task<> Run(Engine::CancellationToken ct);
    void Load();
    void Recolor();
    Engine::Task<> MainLoop(Engine::CancellationToken ct);
    Engine::Task<> ResultLoop(Engine::CancellationToken ct);
    bool AllBlocksFixed() const;

    CreativeSettings _settings;
    Engine::Ref<GameLayout> _gameLayout;
    Engine::Ref<InputController> _inputController;
    Engine::Ref<Stage> _stage;
    Phase _phase = Phase::Loading;
};

} // namespace Game::Dev
