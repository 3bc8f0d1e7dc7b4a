/*
 * Converts between world points and canvas points through the main camera, by way of screen
 * coordinates, and answers nothing without a camera or a positive canvas scale.
 */
#include "ui/house/WorldAnchor.h"

#include "engine/render/Camera.h"

#include <cmath>

namespace Game::UI::WorldAnchor {

std::optional<glm::vec2> WorldToCanvas(const Engine::Canvas& canvas, glm::vec3 world) {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera || canvas.ScaleFactor() <= 0)
        return std::nullopt;
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    return canvas.ScreenToCanvas({screen.x, screen.y});
}

std::optional<glm::vec3> CanvasToGround(const Engine::Canvas& canvas, glm::vec2 point) {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera || canvas.ScaleFactor() <= 0)
        return std::nullopt;
    const auto ray = camera->ScreenPointToRay(canvas.CanvasToScreen(point));
    // A ray that never comes down to the ground has no point there.
    if (std::abs(ray.direction.y) < 1e-5f)
        return std::nullopt;
    // Solves origin.y + t * direction.y = 0: from height 10 with direction.y -0.5, t is 20. A
    // negative t puts the ground behind the ray's start.
    const float t = -ray.origin.y / ray.direction.y;
    if (t < 0)
        return std::nullopt;
    return ray.origin + ray.direction * t;
}

} // namespace Game::UI::WorldAnchor
