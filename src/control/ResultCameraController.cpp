/*
 * Poses a perspective camera by trigonometry: the distance to a target is the size to be shown
 * divided by a tangent taken from the field of view. The moves are handed back as tweens for the
 * caller to run, while circling is done frame by frame in Update from a stored centre and a flag.
 * Circling starts from the pose the camera has at that moment, so position it first.
 */
#include "control/ResultCameraController.h"

#include "control/CameraTweens.h"
#include "engine/async/Tweens.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

#include <cmath>
#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>
#include <stdexcept>

namespace Game {
namespace {

float Tan(float fovDegrees) { return CameraTweens::HalfTan(fovDegrees); }

} // namespace

Engine::Camera& ResultCameraController::Camera() const {
    Engine::Camera* camera = GameObject().GetComponent<Engine::Camera>();
    if (!camera)
        throw std::logic_error("ResultCameraController needs a camera on its object");
    return *camera;
}

void ResultCameraController::Awake() {
    // Looks the camera up itself because Camera() throws when there is none; here a missing camera
    // is passed over.
    if (Engine::Camera* camera = GameObject().GetComponent<Engine::Camera>())
        camera->SetEnabled(false);
}

void ResultCameraController::Reset() {
    _bRotateAround = false;
    Camera().SetEnabled(false);
}

void ResultCameraController::SetPosition(const Engine::Camera& mainCamera) {
    Engine::Transform& t = Transform();
    const Engine::Transform& main = mainCamera.Transform();
    t.SetRotation(main.Rotation());
    const glm::vec3 at = main.Position();
    // The view widens in proportion to distance: a size of 10 with a tangent of 0.5 puts the
    // camera 20 units back from the main camera's position dropped to y = 0.
    const float distance = mainCamera.OrthographicSize() / Tan(Camera().FieldOfView());
    t.SetPosition(glm::vec3(at.x, 0, at.z) - main.Forward() * distance);
}

Engine::Tween ResultCameraController::MoveToOverhead(glm::vec3 centerPosition, float duration) {
    Engine::Transform& t = Transform();
    return CameraTweens::MovePosition(t, {centerPosition.x, t.Position().y, centerPosition.z}, duration).SetLink(*this);
}

Engine::Sequence ResultCameraController::MoveToShot(glm::vec3 centerPosition, float duration, float width) {
    const float w = width * std::sqrt(2.0f);
    const float distance = w / Tan(Camera().FieldOfView());
    Engine::Log::Info(fmt::format("Width: {}, Distance: {}", w, distance));
    const glm::quat shot = CameraTweens::Euler({ResultAngle, 0, 0});
    // Stepping back along the shot's own forward axis keeps centerPosition in the middle of the
    // picture. A width of 10 becomes about 14.14 after the root-two factor, so a tangent of 0.5
    // gives a distance of about 28.28.
    const glm::vec3 to = centerPosition - shot * glm::vec3(0, 0, 1) * distance;
    Engine::Sequence sequence = Engine::Tweens::CreateSequence();
    sequence.Append(CameraTweens::MovePosition(Transform(), to, duration))
        .Join(CameraTweens::TurnTo(Transform(), shot, duration));
    sequence.SetLink(*this);
    return sequence;
}
void ResultCameraController::PlayRotateAround(glm::vec3 centerPosition) {
    _centerPosition = centerPosition;
    _bRotateAround = true;
}

void ResultCameraController::Update() {
    if (!_bRotateAround)
        return;
    // Anticlockwise seen from above, about the vertical through the centre.
    const glm::quat turn = glm::angleAxis(glm::radians(-RotateSpeed * Engine::Time::DeltaTime()), glm::vec3(0, 1, 0));
    // The same turn goes to the offset and the rotation, so height, distance and the centre's
    // place in the picture stay fixed. At 20 degrees a second a full circle takes 18 seconds.
    Engine::Transform& t = Transform();
    t.SetPosition(_centerPosition + turn * (t.Position() - _centerPosition));
    t.SetRotation(turn * t.Rotation());
}

} // namespace Game
