/*
 * Each tick does at most one thing with the pointer: it releases the last tap, carries on a stage
 * move, or looks at the buttons and, failing those, the board. A tap spans two ticks, press then
 * release, and a stage move in progress is finished before any button is considered. Whatever the
 * tick did, it ends in the stall watch, which compares a text snapshot of the game with the last
 * one that differed.
 */
#include "playtest/driver/Player.h"

#include "control/InputController.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "playtest/driver/ButtonRules.h"
#include "ui/widgets/UILoading.h"

#include <algorithm>
#include <fmt/format.h>

namespace Playtest {
namespace {

using State = Game::GameController::State;

int FixedCount(const Game::Stage& stage) {
    const auto& blocks = stage.BlockCollection().Blocks();
    return static_cast<int>(
        std::count_if(blocks.begin(), blocks.end(), [](const Game::Block* b) { return b->IsFixed(); }));
}

// A player waits while the loading screen shows, even where it lets presses through.
bool Loading() { return ScreenReader::TopScreen() == Game::UI::UILoading::ScreenName; }

bool MovesAllowed() {
    const auto* input = Engine::SceneManager::FindObjectOfType<Game::InputController>();
    return !input || input->EnableMoveBlock;
}

} // namespace

bool Player::Tick() {
    if (_releaseNext) {
        _session.Host().Release(_pressed);
        _releaseNext = false;
        return WatchProgress();
    }
    if (Game::GameController* controller = Session::Controller(); controller && !Loading()) {
        // A move under way holds the pointer down, so a button press now would break it off.
        if (_stagePlayer && _stagePlayer->Busy())
            _stagePlayer->Tick();
        else {
            const State state = controller->CurrentState();
            // Buttons come before the board. One that is still settling keeps _target set and
            // holds the stage back; one tapped too recently clears it, so play goes on meanwhile.
            TapButtons(state);
            // A button just pressed keeps the pointer until its release.
            if (!_target && !_releaseNext && (state == State::Game || state == State::Tutorial))
                PlayStage(*controller);
        }
    }
    return WatchProgress();
}

bool Player::PlayStage(Game::GameController& controller) {
    Game::Stage* stage = controller.Stage();
    Engine::Camera* camera = Engine::Camera::Main();
    if (!stage || !camera || _session.Seconds() < _retryAt || !MovesAllowed())
        return false;
    // The stage player is bound to one stage, so a different stage object gets a new one.
    if (!_stagePlayer || _stagePlayer->Stage() != stage)
        _stagePlayer.emplace(_session.Host(), *stage, *camera);
    if (_stagePlayer->Tick() == PlayStatus::Stuck) {
        // Something may have covered the board for a moment; look again a little later.
        _stuck = _stagePlayer->Problem();
        // Dropped, so the retry plans from the board as it then stands: stuck at 12 s, it looks
        // again at 13 s. Its words stay in _stuck for a stall report.
        _stagePlayer.reset();
        _retryAt = _session.Seconds() + RetrySeconds;
    }
    return true;
}

void Player::TapButtons(State state) {
    const std::vector<SeenButton> seen = ScreenReader::Buttons();
    std::optional<SeenButton> picked = ButtonRules::Pick(seen, state, _preferred);
    bool exploring = false;
    // Only the front name is looked for, which keeps the given order, and only when the rules pick
    // nothing.
    if (!picked && state == State::Game && !_explore.empty())
        if (const auto it = std::ranges::find(seen, _explore.front(), &SeenButton::name); it != seen.end()) {
            picked = *it;
            exploring = true;
        }
    // A button just tapped is given time to answer (a count-up, a flight of coins, a prompt of its own) before it
    // is tapped again.
    const double now = _session.Seconds();
    // Forgets taps whose button is gone, and those old enough: a tap at 10 s blocks its button
    // until 12 s.
    std::erase_if(_recentTaps, [now](const RecentTap& tap) { return !tap.button || now - tap.at >= PatienceSeconds; });
    if (picked && std::ranges::any_of(_recentTaps,
                                      [&](const RecentTap& tap) { return tap.button.Get() == picked->button.Get(); }))
        picked.reset();
    if (!picked) {
        _target.reset();
        return;
    }
    // Compared with the previous look, not the first: the same button, moved by less than half a
    // pixel on each axis.
    const bool same = _target && _target->button.Get() == picked->button.Get() &&
                      glm::all(glm::lessThan(glm::abs(_target->centre - picked->centre), glm::vec2(0.5f)));
    _restFrames = same ? _restFrames + 1 : 0;
    _target = picked;
    // The first sight counts as 0, so with RestFrames at 3 the press comes on the fourth look in a
    // row.
    if (_restFrames < RestFrames)
        return;
    // Kept so that the release lands where the press did, even if the button moves in between.
    _pressed = picked->centre;
    _session.Host().Press(_pressed);
    _releaseNext = true;
    _target.reset();
    _restFrames = 0;
    _recentTaps.push_back({picked->button, now});
    // Removed only once really pressed; a button that was still moving or waiting stays first in
    // line.
    if (exploring)
        _explore.erase(_explore.begin());
    ++_taps;
    _tapped.push_back(fmt::format("{}/{} at {:.2f} s", picked->screen, picked->name, _session.Seconds()));
}

std::string Player::Progress() const {
    const Game::GameController* controller = Session::Controller();
    if (!controller)
        return "boot " + ScreenReader::TopScreen().value_or("");
    const Game::Stage* stage = controller->Stage();
    // Rooms in place and turns made, not presses: a press that moves nothing is no progress.
    return fmt::format("{} {} {} {} {} {}", Game::GameController::StateName(controller->CurrentState()),
                       ScreenReader::TopScreen().value_or(""), controller->CurrentStageIndex(),
                       stage ? FixedCount(*stage) : -1, stage ? stage->RotationCount() : -1, _taps);
}

bool Player::WatchProgress() {
    const std::string progress = Progress();
    const double now = _session.Seconds();
    // The first snapshot always differs from the empty start value, so the stall time counts from
    // the first tick and not from zero.
    if (progress != _lastProgress) {
        _lastProgress = progress;
        _lastProgressAt = now;
        return true;
    }
    if (now - _lastProgressAt < StallSeconds)
        return true;
    // Nothing resets the time here, so a caller stops at the first false; ticking on would add the
    // same problem each frame until something changes.
    _session.AddProblem(fmt::format("stalled for {:.0f} s of game time ({}){}", StallSeconds, Session::Where(),
                                    _stuck.empty() ? "" : "; the stage player last said: " + _stuck));
    return false;
}

} // namespace Playtest
