#include "flow/GameController.h"

#include "engine/async/Yield.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Game {

// One pass a frame while the player works on a stage. The checks come in the order clear, bomb, time, buttons;
// the frame the loop leaves in adds no time.
Engine::Task<GameController::State> GameController::GameAsync(Token ct) {
    Engine::Log::Info("GameAsync");
    SetMoveBlock(true);
    // Only a level loaded under the time-limit header has a limit to run out.
    const bool bTimeLimit = TimeLimitSwitch() && _timeLimit.has_value();
    _bHintClick = _bTimeBoosterClick = _bPaintClick = _bSettingClick = false;
    while (!ct.IsCancellationRequested()) {
        co_await Engine::NextFrame(ct);
        if (_stage->IsAllFixed()) {
            _totalBlockCountInLevel += static_cast<int>(_stage->BlockCollection().Blocks().size());
            co_return _currStageIndex + 1 < StageCount() ? State::LoadNextStage : State::Result;
        }
        _stage->UpdateBomb();
        if (_stage->BombExploded())
            co_return State::BombExploded;
        if (bTimeLimit) {
            const float remaining = *_timeLimit - _stageTime;
            if (UI::UIHeaderV2* header = UI::UIHeaderV2::Instance())
                header->SetTime(remaining, true);
            if (remaining <= 0)
                co_return State::TimeUp;
        }
        if (_bHintClick)
            co_return State::Hint;
        if (_bTimeBoosterClick)
            co_return State::TimeBooster;
        if (_bPaintClick)
            co_return State::Paint;
        if (_bSettingClick)
            co_return State::Setting;
        const float dt = Engine::Time::DeltaTime();
        _levelTime += dt;
        if (_bStageTimer)
            _stageTime += dt;
    }
    co_return State::None;
}

void GameController::OnStageFirstMoveStarted() {
    _bStageTimer = true;
    if (TimeLimitSwitch())
        if (UI::UIHeaderV2* header = UI::UIHeaderV2::Instance())
            header->SetInteractableTimeBooster(IsTimeBoosterUnlocked());
}

} // namespace Game
