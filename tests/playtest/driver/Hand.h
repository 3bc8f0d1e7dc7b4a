#pragma once
// Hand: the test player's finger at home. It taps a button once the button has stood still for a few frames, and
// drags a room of the floor plan by pointer: pressed a little inside its first cell, held until it lifts, steered
// by what the screen shows until its origin lies over the spot (the room runs ahead of the finger), then let go.
// Call Tick once a frame, before the frame runs. Misuse: starting a gesture while Busy; moving the pointer
// yourself meanwhile.
#include "data/grid/Coordinate.h"
#include "engine/core/Ref.h"
#include "home/MyHouse.h"
#include "home/blocks/MyHouseBlock.h"
#include "playtest/driver/ScreenReader.h"
#include "playtest/driver/Session.h"

#include <glm/glm.hpp>
#include <optional>

namespace Playtest {

class Hand {
public:
    static constexpr int RestFrames = 3;
    // Game seconds the screen is given to answer a tap before the next gesture.
    static constexpr double TapPause = 0.15;
    // A room in the tray lifts when held still for a moment.
    static constexpr int LiftFrames = 12;
    static constexpr int SteerFrames = 150;

    explicit Hand(Session& session) : _session(session) {}

    bool Busy() const;
    int Taps() const { return _taps; }
    int Drags() const { return _drags; }

    // Aims at the button; presses it once it has stood still for RestFrames calls, and lets go on the next Tick.
    void Tap(const SeenButton& button);
    void Drag(Game::MyHouseBlock& block, Game::MyHouse& house, Game::Coordinate origin);
    // The gesture's next step.
    void Tick();

private:
    struct DragPlan {
        Engine::Ref<Game::MyHouseBlock> block;
        Engine::Ref<Game::MyHouse> house;
        Game::Coordinate origin;
        int frame = 0;
        int settled = -1;
        glm::vec2 pointer{0};
    };

    void StepDrag();

    Session& _session;
    std::optional<SeenButton> _aim;
    int _restFrames = 0;
    std::optional<glm::vec2> _release;
    std::optional<DragPlan> _drag;
    double _pauseUntil = 0;
    int _taps = 0;
    int _drags = 0;
};

} // namespace Playtest
