#include "app/FreedMemory.h"

#include "flow/GameController.h"

#include <malloc.h>
#include <utility>

namespace Game {
namespace {

using State = GameController::State;

// The states a load ends in: the home built, a stage laid out.
bool EndsALoad(State state) { return state == State::Home || state == State::Game; }

} // namespace

void FreedMemory::Watch(GameController& controller) { _controller = controller; }

void FreedMemory::LateUpdate() {
    if (!_controller)
        return;
    const State state = _controller->CurrentState();
    if (std::exchange(_lastState, state) != state && EndsALoad(state))
        Release();
}

void FreedMemory::Release() { malloc_trim(0); }

} // namespace Game
