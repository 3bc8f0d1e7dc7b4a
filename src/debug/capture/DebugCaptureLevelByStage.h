#pragma once
// DebugCaptureLevelByStage: one picture per stage, "Level_{n}_{stage}.png" (stages from 1), each stage built alone
// under the in-level header with its gauge, time limit and time booster as the stage starts; the third stage of a
// level has the hard style. The picture is taken 0.2 s after the build, once the screens have settled. The run
// ends the tool when the last stage is written or anything fails.
#include "board/GameLayout.h"
#include "data/master/LevelListMasterJson.h"
#include "debug/capture/LevelCaptureSettings.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Game::Dev {

class DebugCaptureLevelByStage : public Engine::Component {
public:
    static constexpr double SettleSeconds = 0.2;
    static constexpr int HardStageIndex = 2;

    void Setup(LevelCaptureSettings settings, GameLayout& layout);
    static void SetupHeader(const Master::LevelListMasterJson::LevelMasterJson& levelMasterJson, GameMode mode,
                            int level, int stageIndex, bool isHard);

protected:
    void Start() override;

private:
    Engine::Task<> CaptureLevels(Engine::CancellationToken ct);

    LevelCaptureSettings _settings;
    Engine::Ref<GameLayout> _gameLayout;
};

} // namespace Game::Dev
