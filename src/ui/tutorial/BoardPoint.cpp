/*
 * Projects a world point to the screen, then into a canvas rectangle, looking up camera and canvas
 * afresh on each call.
 */
#include "ui/tutorial/BoardPoint.h"

#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace Game::UI {

std::optional<BoardPoint> ToCanvasLocal(glm::vec3 world, const Engine::RectTransform& parent) {
    const Engine::Camera* camera = Engine::Camera::Main();
    const auto* canvas = parent.GameObject().GetComponentInParent<Engine::Canvas>();
    if (!camera || !canvas)
        return std::nullopt;
    // Only x and y are kept; depth plays no part in the canvas conversion.
    const glm::vec2 screen(camera->WorldToScreenPoint(world));
    return BoardPoint{screen, canvas->ScreenToLocal(parent, screen)};
}

} // namespace Game::UI
