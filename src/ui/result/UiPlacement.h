#pragma once
// UiPlacement: world positions of UI objects for what flies across the screen. A UI object's place is owned by its
// RectTransform (the canvas re-applies it every frame), so a move goes through its anchored position, and a read
// applies the rectangles above it first, so a point moved this frame is read where it now is.
// Misuse: moving an object whose anchors stretch it (its size would change with the move of its parent).
#include "engine/scene/GameObject.h"

#include <glm/glm.hpp>

namespace Game::UI::UiPlacement {

glm::vec3 WorldPosition(Engine::GameObject& object);
void SetWorldPosition(Engine::GameObject& object, glm::vec3 world);

} // namespace Game::UI::UiPlacement
