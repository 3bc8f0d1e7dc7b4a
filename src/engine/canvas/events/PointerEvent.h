#pragma once
// Pointer input as the event system takes it, and what its handlers are told.
// Screen points are pixels with y up from the bottom-left, like everything on the canvas.
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"

#include <glm/glm.hpp>

namespace Engine {

// One pointer as the host sees it this frame: the mouse (always there, id 0) or a finger (there while it touches).
struct PointerInput {
    int id = 0;
    glm::vec2 position{0};
    bool pressed = false; // the button is held or the finger touches
};

struct PointerEvent {
    int pointerId = 0;
    glm::vec2 position{0};
    glm::vec2 delta{0};             // since the last frame
    glm::vec2 pressPosition{0};     // where the press began
    Ref<Engine::GameObject> target; // the topmost object under the pointer, if any
};

} // namespace Engine
