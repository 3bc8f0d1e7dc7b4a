#pragma once
// Player: plays the running game one frame at a time as a player would, by pointer alone. While a stage is in play
// and nothing covers the board it clears the stage (StagePlayer); otherwise it taps the button ButtonRules picks
// once that button has come to rest; otherwise it waits. It also keeps watch: no progress (a new state, screen,
// room in place or tap) for StallSeconds of game time is a stall, and a problem that names where it happened.
// Misuse: ticking more than once a frame; moving the pointer yourself meanwhile.
#include "engine/core/Ref.h"
#include "playtest/driver/ScreenReader.h"
#include "playtest/driver/Session.h"
#include "playtest/solver/StagePlayer.h"

#include <optional>
#include <string>
#include <vector>

namespace Playtest {

class Player {
public:
    static constexpr double StallSeconds = 60;
    // Frames a button must keep its place before it is tapped: a dialog pops in, and nobody taps a moving target.
    static constexpr int RestFrames = 3;
    // Game seconds before a stage that could not be played is tried again (a dialog may have covered it).
    static constexpr double RetrySeconds = 1;
    // Game seconds a tapped button is given to answer before it is tapped again.
    static constexpr double PatienceSeconds = 2;

    explicit Player(Session& session) : _session(session) {}

    // Acts for this frame; false once a stall has been recorded as a problem.
    bool Tick();
    // Presses these header buttons once each, in order, whenever it looks for buttons during a stage (before each
    // stage's first move): what a curious player opens beyond the road (a hint, then its shop once none is left).
    void Explore(std::vector<std::string> buttons) { _explore = std::move(buttons); }
    int Taps() const { return _taps; }
    // While a tap or a move of its own holds the pointer; nobody else may touch it then.
    bool Busy() const { return _releaseNext || (_stagePlayer && _stagePlayer->Busy()); }
    // Buttons ("screen/button") tapped before any other while they show, until told otherwise.
    void SetPreferred(std::vector<std::string> preferred) { _preferred = std::move(preferred); }
    // Every button tapped, as "screen/button at game time", in order.
    const std::vector<std::string>& Tapped() const { return _tapped; }

private:
    bool PlayStage(Game::GameController& controller);
    void TapButtons(Game::GameController::State state);
    bool WatchProgress();
    std::string Progress() const;

    Session& _session;
    std::optional<StagePlayer> _stagePlayer;
    double _retryAt = 0;
    std::string _stuck;
    std::optional<SeenButton> _target;
    int _restFrames = 0;
    bool _releaseNext = false;
    glm::vec2 _pressed{0};
    struct RecentTap {
        Engine::Ref<Game::UI::UIAppButton> button;
        double at = 0;
    };
    std::vector<RecentTap> _recentTaps;
    std::vector<std::string> _explore;
    int _taps = 0;
    std::vector<std::string> _tapped;
    std::vector<std::string> _preferred;
    std::string _lastProgress;
    double _lastProgressAt = 0;
};

} // namespace Playtest
