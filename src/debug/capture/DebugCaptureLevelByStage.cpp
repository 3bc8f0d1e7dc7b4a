/*
 * Walks through the chosen levels and photographs their stages one at a time. For each stage the
 * header is set, the stage is built, the screens are given time to settle, and the picture is
 * requested; the stage is removed a frame later, before the next is built. Setup must come before
 * Start, because the run uses the layout it stores.
 */
#include "debug/capture/DebugCaptureLevelByStage.h"

#include "debug/ToolRun.h"
#include "debug/capture/CaptureFolder.h"
#include "debug/capture/DebugCaptureLevelHelper.h"
#include "engine/async/Delay.h"
#include "engine/async/Yield.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "services/economy/DailyRules.h"
#include "ui/level/UIHeaderV2.h"

namespace Game::Dev {

void DebugCaptureLevelByStage::Setup(LevelCaptureSettings settings, GameLayout& layout) {
    _settings = settings;
    _gameLayout = &layout;
}

void DebugCaptureLevelByStage::SetupHeader(const Master::LevelListMasterJson::LevelMasterJson& levelMasterJson,
                                           GameMode mode, int level, int stageIndex, bool isHard) {
    if (DailyChallengeUtils::IsFirstChallengeOfMonth())
        DailyChallengeUtils::StartThisMonthChallenge();
    auto* header = Engine::SceneManager::FindObjectOfType<UI::UIHeaderV2>(true);
    if (!header)
        throw std::logic_error("The stage capture needs the in-level header in its scene");
    header->Show(mode, level, isHard, true, true, true, false);
    header->SetTime(static_cast<float>(DebugCaptureLevelHelper::StageTime(levelMasterJson, stageIndex)), false);
    header->SetupHint(0, false);
    header->SetupTimeBoosterBadge(0, UI::UITimeBoosterButton::BadgeType::Count);
    header->SetInteractableTimeBooster(false);
    // The gauge is sized by the number of stages but its value counts from 0: in a level of three,
    // the first stage shows 0 and the last 2.
    header->GaugeView().Setup(static_cast<int>(levelMasterJson.Stages.size()));
    header->GaugeView().SetSliderValue(stageIndex);
}

void DebugCaptureLevelByStage::Start() { ToolRun::RunToEnd(CaptureLevels(DestroyToken())).Forget(); }

Engine::Task<> DebugCaptureLevelByStage::CaptureLevels(Engine::CancellationToken ct) {
    DebugCaptureLevelHelper::Begin(_settings);
    const Master::LevelListMasterJson list = co_await DebugCaptureLevelHelper::LoadLevelList(_settings.Mode, ct);
    const int last = DebugCaptureLevelHelper::LastLevel(_settings, list);
    // When the first level lies beyond the end of the list the loop does not run, and the tool
    // ends as done without a picture.
    for (int level = _settings.LevelBegin; level <= last; ++level) {
        // The header shows the caption itself.
        DebugCaptureLevelHelper::Announce(_settings, level, last);
        // Levels count from 1 and rows from 0. Begin refuses a first level below 1 and LastLevel
        // stops at the list's size, so the index stays within the rows.
        const auto& row = list.Levels[static_cast<std::size_t>(level - 1)];
        for (int i = 0; i < static_cast<int>(row.Stages.size()); ++i) {
            SetupHeader(row, _settings.Mode, level, i, i == HardStageIndex);
            Stage& stage =
                DebugCaptureLevelHelper::BuildStage(row.Stages[static_cast<std::size_t>(i)], *_gameLayout, level);
            // Held as a Ref because the stage could be destroyed during the waits below, which a
            // plain reference would not show.
            const Engine::Ref<Stage> built = stage;
            co_await Engine::Delay(SettleSeconds, ct);
            ToolRun::Shoot(CaptureFolder::File(CaptureFolder::StageFileName(_settings.Mode, level, i + 1)));
            // The picture is taken after this frame is drawn, so the stage must stay until the
            // next one.
            co_await Engine::NextFrame(ct);
            if (built)
                built->GameObject().Destroy();
        }
    }
}

} // namespace Game::Dev
