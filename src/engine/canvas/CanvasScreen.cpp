#include "engine/canvas/CanvasScreen.h"

#include <optional>

namespace Engine::CanvasScreen {

namespace {

struct State {
    glm::ivec2 size{1080, 1920};
    std::optional<Rect> safeArea;
    float uiCameraSize = 5;
};

State& Current() {
    static State state;
    return state;
}

} // namespace

glm::ivec2 Size() { return Current().size; }
void SetSize(glm::ivec2 pixels) { Current().size = glm::max(pixels, glm::ivec2(1)); }
Rect SafeArea() { return Current().safeArea.value_or(Rect{{0, 0}, glm::vec2(Current().size)}); }
void SetSafeArea(const Rect& pixels) { Current().safeArea = pixels; }
float UiCameraSize() { return Current().uiCameraSize; }
void SetUiCameraSize(float size) { Current().uiCameraSize = size; }
void Reset() { Current() = State{}; }

} // namespace Engine::CanvasScreen
