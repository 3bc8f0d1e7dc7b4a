/*
 * Works on the camera of its own object, looked up on each call, and throws if there is none.
 */
#include "control/CameraController.h"

#include "engine/scene/GameObject.h"

#include <stdexcept>

namespace Game {

Engine::Camera& CameraController::Camera() const {
    Engine::Camera* camera = GameObject().GetComponent<Engine::Camera>();
    if (!camera)
        throw std::logic_error("CameraController needs a camera on its object");
    return *camera;
}

void CameraController::Setup() {
    Engine::Camera& camera = Camera();
    camera.SetEnabled(true);
    // Only ever widens: at aspect 0.5625 a half height of 8 shows 9 units, so it becomes about
    // 9.07.
    if (camera.Aspect() * 2 * camera.OrthographicSize() < BaseWidth)
        camera.SetOrthographicSize(BaseWidth / camera.Aspect() * 0.5f);
}

} // namespace Game
