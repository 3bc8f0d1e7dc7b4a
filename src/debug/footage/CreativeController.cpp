/*
 * Runs one stage from loading to the result screen as a single coroutine. Run prepares language,
 * sound and scene references, calls Load, then waits in MainLoop until the blocks are placed and
 * in ResultLoop until the result is answered. The phase moves on between these steps, and an error
 * thrown in one of them leaves it where it was.
 */
#include "debug/footage/CreativeController.h"

#include "board/StageBuilder.h"
#include "control/CameraSystem.h"
#include "debug/ToolRun.h"
#include "engine/async/Delay.h"
#include "engine/async/Yield.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "flow/ClearMoment.h"
#include "flow/ScreenWait.h"
#include "services/economy/DailyRules.h"
#include "services/sound/SoundEffectManager.h"
#include "ui/level/UIHeader.h"
#include "ui/result/UIResult.h"
#include "ui/widgets/UICoin.h"

namespace Game::Dev {
namespace {

// Fixed figures for the result screen, so that each recording shows the same ones.
constexpr int ClearBaseCoin = 10;
constexpr int GiftMax = 10;

} // namespace

void CreativeController::Start() { Run(DestroyToken()).Forget(); }

Engine::Task<> CreativeController::Run(Engine::CancellationToken ct) {
    try {
        VerdiloxTeamQuil::LocalizationManager::Instance().SetDebugLanguage(_settings.Language);
        // The scene must hold both an InputController and a GameLayout, because Load uses them.
        // The sound manager, camera system, coin display and header are optional and skipped when
        // absent.
        _inputController = Engine::SceneManager::FindObjectOfType<InputController>(true);
        _gameLayout = Engine::SceneManager::FindObjectOfType<GameLayout>(true);
        // The mutes are set before Load, which starts the music, so a muted recording does not
        // open with sound.
        if (SoundEffectManager* sound = SoundEffectManager::Instance()) {
            sound->SetMusicMute(_settings.MuteMusic);
            sound->SetOneShotMute(_settings.MuteSe);
        }
        Load();
        _phase = Phase::Playing;
        co_await MainLoop(ct);
        _phase = Phase::Result;
        co_await ResultLoop(ct);
        _phase = Phase::Done;
    } catch (const Engine::OperationCanceledError&) {
        // Cancellation is passed on rather than reported, so destroying the object does not count
        // as a failure of the tool.
        throw;
    } catch (const std::exception& error) {
        ToolRun::Fail(error.what());
    }
}

void CreativeController::Load() {
    if (_stage)
        _stage->GameObject().Destroy();
    _stage = &StageBuilder::Build(_settings.StageAsset, "", _settings.MouseOffsetEnabled);
    Recolor();
    _inputController->Setup(*_stage);
    _inputController->EnableMoveBlock = true;
    _gameLayout->Setup(*_stage, _settings.Seed, false);
    if (CameraSystem* rig = CameraSystem::Instance())
        rig->SwitchVirtualCamera(CameraSystem::VcType::Game);
    if (UI::UICoin* coin = UI::UICoin::Instance())
        coin->Hide();
    if (SoundEffectManager* sound = SoundEffectManager::Instance())
        sound->PlayBgm("music");
}

// Every cell goes back to its default look, recoloured first when a palette is set.
void CreativeController::Recolor() {
    // The index counts blocks, not cells, so all cells of a block share one colour: with two
    // colours, blocks 0 and 2 take the first and block 1 the second.
    const std::vector<Block*>& blocks = _stage->BlockCollection().Blocks();
    for (std::size_t k = 0; k < blocks.size(); ++k)
        for (BlockCell* cell : blocks[k]->BlockCells()) {
            if (_settings.Colors)
                cell->SetBlockColorOverride(_settings.Colors->ColorOf(k));
            cell->SetDefault();
        }
}

bool CreativeController::AllBlocksFixed() const {
    const std::vector<Block*>& blocks = _stage->BlockCollection().Blocks();
    // True for a stage without blocks as well, which would then go to the result after one frame.
    return std::ranges::all_of(blocks, [](const Block* block) { return block->IsFixed(); });
}

Engine::Task<> CreativeController::MainLoop(Engine::CancellationToken ct) {
    while (true) {
        // Waiting first makes the loop yield on each round. With the result switched off, only
        // cancellation ends it.
        co_await Engine::NextFrame(ct);
        if (_settings.ResultEnabled && _stage && AllBlocksFixed())
            co_return;
    }
}

Engine::Task<> CreativeController::ResultLoop(Engine::CancellationToken ct) {
    // Stops block moves before the first delay, so the finished board is not disturbed during the
    // sequence.
    _inputController->EnableMoveBlock = false;
    co_await Engine::Delay(ClearMoment::BannerDelay, ct);
    ClearMoment::PlayStageClear();
    co_await Engine::Delay(ClearMoment::BannerHold, ct);
    UI::UIHeader* header = UI::UIHeader::Instance();
    if (header)
        header->GaugeView().PlayMax();
    if (CameraSystem* rig = CameraSystem::Instance()) {
        const glm::vec3 center = _stage->Grid().GetCenterPosition();
        Engine::VirtualCamera& result = rig->VcResult();
        // The result camera takes over the current view before the switch, so the move starts from
        // what was on screen. It heads one unit lower in z than the grid's centre: a centre of (2,
        // 0, 3) gives (2, 0, 2).
        rig->SetResultCameraSameAsCurrent(result);
        rig->SwitchVirtualCamera(CameraSystem::VcType::Result);
        rig->MoveToXZ(result, {center.x, center.y, center.z - 1}, ClearMoment::ResultCameraSeconds);
    }
    if (header)
        header->Hide();
    ClearMoment::PlayLevelClear();
    Engine::Ref<UI::UIResult> screen = UI::UIResult::Instance();
    screen->Show(0, ClearBaseCoin, GiftProgressInfo(0, 0, GiftMax));
    co_await ScreenWait::Answer(screen, ct);
}

} // namespace Game::Dev
