/*
 * Passes the screen size through to Input and holds the safe area as one process-wide value.
 */
#include "engine/canvas/CanvasScreen.h"

#include "engine/core/Input.h"

#include <optional>

namespace Engine::CanvasScreen {

namespace {

struct State {
    std::optional<Rect> safeArea;
};

State& Current() {
    static State state;
    return state;
}

} // namespace

glm::ivec2 Size() { return Input::ScreenSize(); }
void SetSize(glm::ivec2 pixels) { Input::SetScreenSize(pixels); }
// The fallback is worked out on each call, so an unset safe area follows a change of screen size.
Rect SafeArea() { return Current().safeArea.value_or(Rect{{0, 0}, glm::vec2(Size())}); }
void SetSafeArea(const Rect& pixels) { Current().safeArea = pixels; }
float UiCameraSize() { return 5; }
void Reset() { Current() = State{}; }

} // namespace Engine::CanvasScreen
