/*
 * Writes at most one line per frame from the input state the game has just read, flushing each so
 * that a run cut short keeps its lines.
 */
#include "playtest/driver/PointerLog.h"

#include "engine/core/Input.h"
#include "flow/GameController.h"
#include "playtest/driver/Session.h"

#include <fmt/format.h>

namespace Playtest {

void PointerLog::Record() {
    const glm::vec2 at = Engine::Input::MousePosition();
    // Movement is logged only while the button is held and only when the position differs from the
    // last line's.
    if (Engine::Input::GetMouseButtonDown(0))
        Line("press", at);
    else if (Engine::Input::GetMouseButtonUp(0))
        Line("release", at);
    else if (Engine::Input::GetMouseButton(0) && at != _last)
        Line("move", at);
}

void PointerLog::Line(const char* what, glm::vec2 screen) {
    _last = screen;
    const Game::GameController* controller = Session::Controller();
    const std::string_view state =
        controller ? Game::GameController::StateName(controller->CurrentState()) : std::string_view("Boot");
    // Input counts y from the bottom: on a 960 pixel high screen, 145 is written as 815.
    const float height = static_cast<float>(Engine::Input::ScreenSize().y);
    _out << fmt::format("{} {} {:g} {:g}\n", state, what, screen.x, height - screen.y) << std::flush;
}

} // namespace Playtest
