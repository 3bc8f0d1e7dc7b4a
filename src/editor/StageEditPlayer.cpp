/*
 * One coroutine, launched from Start, drives everything: it builds a stage from the stored record,
 * polls it once a frame until it is solved or interrupted, then shows the result and waits for an
 * answer before building again. A new record never touches the running stage directly; it is
 * stored and _bInterrupt is raised, which the coroutine notices at its next check. The waits take
 * the destroy token, so the loop is tied to the component's lifetime.
 */
#include "editor/StageEditPlayer.h"

#include "board/StageBuilder.h"
#include "engine/async/WaitUntil.h"
#include "engine/async/Yield.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "services/economy/DailyRules.h"
#include "services/sound/SoundEffectManager.h"
#include "ui/result/UIResult.h"

namespace StageEdit {
namespace {

constexpr int PlayFrameRate = 60;
// What the play-test hands the result screen: no coins won, a base of 10, a gauge that stays at 0 of 1.
constexpr int ClearBaseCoin = 10;

void HideResult() {
    if (auto* result = Game::UI::UIResult::Instance())
        result->Hide();
}

} // namespace

void StageEditPlayer::Awake() {
    Engine::Time::SetTargetFrameRate(PlayFrameRate);
    _inputController = GetComponent<Game::InputController>();
}

void StageEditPlayer::Start() { MainLoop(this, DestroyToken()).Forget(); }

void StageEditPlayer::ConvertFromMaster(std::optional<Game::Master::LevelMaster> levelMaster) {
    if (!levelMaster)
        return;
    _levelMaster = std::move(levelMaster);
    _bInterrupt = true;
}

bool StageEditPlayer::Build() {
    if (!_levelMaster)
        return false;
    if (_stage)
        Engine::Destroy(_stage->GameObject());
    _stage = nullptr;
    // Cleared here, before anything can fail, so a failed build does not still report the previous
    // stage as solved.
    _cleared = false;
    try {
        Game::Stage& stage = Game::StageBuilder::Build(*_levelMaster, "Stage", true);
        stage.Transform().SetParent(&Transform());
        _stage = stage;
        _gameLayout->Setup(stage, _seed, false);
    } catch (const std::exception& error) {
        _problem = error.what();
        Engine::Log::Warning("Play-test: " + _problem);
        // Set only when the throw came from Setup, after the stage was stored; a throw from the
        // builder leaves nothing here to destroy.
        if (_stage)
            Engine::Destroy(_stage->GameObject());
        _stage = nullptr;
        return false;
    }
    _problem.clear();
    if (_inputController) {
        _inputController->Setup(*_stage);
        _inputController->EnableMoveBlock = true;
    }
    HideResult();
    return true;
}

void StageEditPlayer::ShowResult() {
    _cleared = true;
    if (_inputController)
        _inputController->EnableMoveBlock = false;
    // As in the game, the result shows the plan without the tray's card; the next build brings it back.
    _gameLayout->ShowTrayCard(false);
    if (auto* result = Game::UI::UIResult::Instance())
        result->Show(0, ClearBaseCoin, Game::GiftProgressInfo(0, 0, 1));
    _stage->ClearSecretName();
    if (auto* sound = Game::SoundEffectManager::Instance())
        sound->PlayOneShot("stageclear");
}

// Without a result screen this counts as answered, so a solved level restarts instead of waiting
// forever.
bool StageEditPlayer::ResultAnswered() const {
    const auto* result = Game::UI::UIResult::Instance();
    return !result || result->Result() != Game::UI::UIResult::ResultType::None;
}

Engine::Task<> StageEditPlayer::MainLoop(Engine::Ref<StageEditPlayer> self, Engine::CancellationToken ct) {
    while (!ct.IsCancellationRequested()) {
        // Every pass waits a frame first, so the continue branches below cannot spin within one
        // frame.
        co_await Engine::NextFrame(ct);
        if (!self->GameObject().ActiveInHierarchy() || !self->_levelMaster)
            continue;
        const bool built = self->Build();
        // Lowered only after Build has read the record that raised it; otherwise the play loop
        // would break off at once and build again.
        self->_bInterrupt = false;
        if (!built) {
            co_await Engine::WaitUntil([self] { return self->_bInterrupt; }, ct);
            continue;
        }
        while (!ct.IsCancellationRequested()) {
            co_await Engine::NextFrame(ct);
            if (!self->_stage)
                break;
            self->_stage->UpdateBomb();
            if (self->_stage->IsAllFixed() || self->_bInterrupt)
                break;
        }
        // An interrupt wins over a stage solved in the same frame: no result is shown.
        if (self->_bInterrupt || !self->_stage)
            continue;
        self->ShowResult();
        co_await Engine::WaitWhile([self] { return !self->ResultAnswered() && !self->_bInterrupt; }, ct);
    }
}

} // namespace StageEdit
