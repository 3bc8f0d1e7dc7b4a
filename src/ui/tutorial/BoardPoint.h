#pragma once
// BoardPoint: where a point of the 3D board shows on a screen canvas. The main (board) camera gives its screen
// point; the canvas gives the local point inside a rectangle of it, which is the anchored position of a child
// anchored at the rectangle's centre. None without a main camera or a canvas above the rectangle.
#include "engine/canvas/RectTransform.h"

#include <glm/glm.hpp>
#include <optional>

namespace Game::UI {

struct BoardPoint {
    glm::vec2 screen;
    glm::vec2 local;
};

std::optional<BoardPoint> ToCanvasLocal(glm::vec3 world, const Engine::RectTransform& parent);

} // namespace Game::UI
