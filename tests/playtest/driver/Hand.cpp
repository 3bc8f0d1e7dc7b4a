/*
 * Spreads each tap or drag over several frames as pointer presses, moves and releases sent to the
 * session's host. Tap and Drag only set up state that Tick then advances, one step a call. A
 * finished gesture sets a pause on the session clock, and Busy holds until it is over.
 */
#include "playtest/driver/Hand.h"

#include "control/CameraSystem.h"
#include "engine/render/Camera.h"

namespace Playtest {
namespace {

// How near the room's origin must come to its spot before the finger lets go; the drop snaps it onto the grid.
constexpr float DropReach = 0.15f;
constexpr int SettleFrames = 3;
constexpr double DropPause = 5.0 / 60;

glm::vec2 ScreenOf(glm::vec3 world) {
    return glm::vec2(Game::CameraSystem::Instance()->Camera().WorldToScreenPoint(world));
}

} // namespace

// Aiming does not count as busy, so the caller can keep calling Tap while the button comes to
// rest.
bool Hand::Busy() const { return _release || _drag.has_value() || _session.Seconds() < _pauseUntil; }

void Hand::Tap(const SeenButton& button) {
    // Half a pixel of movement between calls still counts as rest. The first sight of a button
    // counts 0, so with RestFrames at 3 the press comes on the fourth matching call.
    const bool same = _aim && _aim->button.Get() == button.button.Get() &&
                      glm::all(glm::lessThan(glm::abs(_aim->centre - button.centre), glm::vec2(0.5f)));
    _restFrames = same ? _restFrames + 1 : 0;
    _aim = button;
    if (_restFrames < RestFrames)
        return;
    _session.Host().Press(button.centre);
    _release = button.centre;
    _aim.reset();
    _restFrames = 0;
    ++_taps;
}

void Hand::Drag(Game::MyHouseBlock& block, Game::MyHouse& house, Game::Coordinate origin) {
    _drag = DragPlan{Engine::Ref<Game::MyHouseBlock>(block), Engine::Ref<Game::MyHouse>(house), origin};
    ++_drags;
}

void Hand::Tick() {
    if (_release) {
        _session.Host().Release(*_release);
        _release.reset();
        _pauseUntil = _session.Seconds() + TapPause;
        return;
    }
    if (_drag)
        StepDrag();
}

void Hand::StepDrag() {
    DragPlan& drag = *_drag;
    // Either object may go away in mid-drag. The pointer is let go only if frame 0 has already
    // pressed it.
    if (!drag.block || !drag.house) {
        if (drag.frame > 0)
            _session.Host().Release(drag.pointer);
        _drag.reset();
        return;
    }
    Game::MyHouseBlock& block = *drag.block;
    if (drag.frame == 0) {
        drag.pointer = ScreenOf(block.Position() + glm::vec3(0.3f, 0, 0.3f));
        _session.Host().Press(drag.pointer);
    } else if (drag.frame > LiftFrames && drag.settled < 0) {
        const glm::vec3 miss = drag.house->Grid().ConvertToWorldPosition(drag.origin) - block.Position();
        // Steering gives up after frame 162 (12 + 150) and drops the room wherever it is, so a
        // drag always ends.
        if (glm::length(glm::vec2(miss.x, miss.z)) < DropReach || drag.frame > LiftFrames + SteerFrames) {
            drag.settled = drag.frame;
        } else {
            // Moves the pointer by the screen length of 30% of the remaining miss, measured afresh
            // each frame, so the error shrinks without assuming how far the room moves per pixel.
            drag.pointer += ScreenOf(block.Position() + miss * 0.3f) - ScreenOf(block.Position());
            _session.Host().Move(drag.pointer);
        }
    } else if (drag.settled >= 0 && drag.frame >= drag.settled + SettleFrames) {
        _session.Host().Release(drag.pointer);
        _pauseUntil = _session.Seconds() + DropPause;
        _drag.reset();
        return;
    }
    ++drag.frame;
}

} // namespace Playtest
