#include "debug/capture/DebugCaptureLevels.h"

#include "board/BoardView.h"
#include "board/PrefabMap.h"
#include "control/CameraSystem.h"
#include "debug/ToolRun.h"
#include "debug/capture/CaptureFolder.h"
#include "debug/capture/DebugCaptureLevelHelper.h"
#include "engine/async/Yield.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"

namespace Game::Dev {
namespace {

// The cards are a little narrower than the spacing of the stages, so that each tray stands apart.
constexpr float TrayCardGap = 0.4f;
constexpr float TrayCardScale = (DebugCaptureLevels::StageSpacing - TrayCardGap) / BoardView::TrayCardSize.x;

void NarrowTrayCard(Engine::Transform& card) {
    const glm::vec3 scale = card.LocalScale();
    card.SetLocalScale({TrayCardScale, scale.y, scale.z});
}

// The board has one tray card, under the first stage; each later stage gets its own, which goes with the stage.
void AddTrayCard(Stage& stage) {
    const PrefabMap::Addresses& prefabs = PrefabMap::Current();
    if (!Engine::Templates::Exists(prefabs.TrayCard))
        return;
    NarrowTrayCard(
        PrefabMap::Create(prefabs.TrayCard, &stage.Transform(), BoardView::TrayAnchor + BoardView::TrayCardCentre)
            .Transform());
}

} // namespace

void DebugCaptureLevels::Setup(LevelCaptureSettings settings, GameLayout& layout, Engine::Label& levelText) {
    _settings = settings;
    _gameLayout = &layout;
    _levelText = levelText;
}

void DebugCaptureLevels::Start() {
    if (Engine::Transform* card = _gameLayout ? _gameLayout->Transform().Find("BlockArea/TrayCard") : nullptr)
        NarrowTrayCard(*card);
    ToolRun::RunToEnd(CaptureLevels(DestroyToken())).Forget();
}

Engine::Task<> DebugCaptureLevels::CaptureLevels(Engine::CancellationToken ct) {
    DebugCaptureLevelHelper::Begin(_settings);
    const Master::LevelListMasterJson list = co_await DebugCaptureLevelHelper::LoadLevelList(_settings.Mode, ct);
    const int last = DebugCaptureLevelHelper::LastLevel(_settings, list);
    for (int level = _settings.LevelBegin; level <= last; ++level) {
        _levelText->SetText(DebugCaptureLevelHelper::Announce(_settings, level, last));
        const auto& row = list.Levels[static_cast<std::size_t>(level - 1)];
        std::vector<Engine::Ref<Stage>> stages;
        for (std::size_t i = 0; i < row.Stages.size(); ++i) {
            Stage& stage = DebugCaptureLevelHelper::BuildStage(row.Stages[i], *_gameLayout, level);
            if (i > 0)
                AddTrayCard(stage);
            stage.Transform().SetPosition({StageSpacing * static_cast<float>(i), 0, 0});
            stages.emplace_back(stage);
        }
        // The board camera looks over the middle of the row of stages; the picture is as wide as they are.
        Engine::Transform& view = CameraSystem::Instance()->VcGame().Transform();
        const glm::vec3 at = view.Position();
        view.SetPosition({StageSpacing * static_cast<float>(row.Stages.size() - 1) / 2, at.y, at.z});
        ToolRun::Shoot(CaptureFolder::File(CaptureFolder::LevelFileName(_settings.Mode, level)));
        co_await Engine::NextFrame(ct);
        for (const Engine::Ref<Stage>& stage : stages)
            if (stage)
                stage->GameObject().Destroy();
    }
}

} // namespace Game::Dev
