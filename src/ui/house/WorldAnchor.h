#pragma once
// WorldAnchor: where a point of the world, or the ground under a point of a screen-space canvas, lies for the main
// camera. The house overlays are screen-space canvases that follow the houses, so that the pointer reaches them.
// Misuse: calling before the canvas's first build (its scale is not known yet) or without a main camera (both
// answer nothing).
#include "engine/canvas/Canvas.h"

#include <glm/glm.hpp>
#include <optional>

namespace Game::UI::WorldAnchor {

// The canvas point (units from its bottom-left) that shows the world point.
std::optional<glm::vec2> WorldToCanvas(const Engine::Canvas& canvas, glm::vec3 world);
// The point of the ground (height 0) seen at the canvas point.
std::optional<glm::vec3> CanvasToGround(const Engine::Canvas& canvas, glm::vec2 point);

} // namespace Game::UI::WorldAnchor
