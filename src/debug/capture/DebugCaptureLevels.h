#pragma once
// DebugCaptureLevels: one picture per level, "Level_{n}.png": every stage of the level built side by side, stage i
// at x = 10 i, with the board camera over their middle, before any block moves, under the level's caption
// ("Level 3", "Daily Challenge 3"). The run starts with the object and
// ends the tool when the last level is written or anything fails (a stage that cannot be read, a picture that
// cannot be written).
#include "board/GameLayout.h"
#include "debug/capture/LevelCaptureSettings.h"
#include "engine/async/Task.h"
#include "engine/canvas/Label.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Game::Dev {

class DebugCaptureLevels : public Engine::Component {
public:
    static constexpr float StageSpacing = 10;

    void Setup(LevelCaptureSettings settings, GameLayout& layout, Engine::Label& levelText);

protected:
    void Start() override;

private:
    Engine::Task<> CaptureLevels(Engine::CancellationToken ct);

    LevelCaptureSettings _settings;
    Engine::Ref<GameLayout> _gameLayout;
    Engine::Ref<Engine::Label> _levelText;
};

} // namespace Game::Dev
