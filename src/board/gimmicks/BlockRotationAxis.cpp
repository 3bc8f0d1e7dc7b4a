/*
 * Holds the pin at the world rotation it had at Start while its parent block turns. LateUpdate
 * resets the pin before the mark, which is its child and would be carried along.
 */
#include "board/gimmicks/BlockRotationAxis.h"

#include "engine/scene/GameObject.h"

namespace Game {

glm::vec3 BlockRotationAxis::Position() const { return Transform().Position(); }

void BlockRotationAxis::SetPosition(glm::vec3 position) { Transform().SetPosition(position); }

glm::quat BlockRotationAxis::Rotation() const { return Transform().Rotation(); }

void BlockRotationAxis::SetRotation(glm::quat rotation) { Transform().SetRotation(rotation); }

void BlockRotationAxis::Start() { _initialRotation = Transform().Rotation(); }

void BlockRotationAxis::LateUpdate() {
    Transform().SetRotation(_initialRotation);
    Engine::Transform* mark = Transform().Find("Mark");
    const Engine::Transform* block = Transform().Parent();
    if (!mark || !block)
        return;
    const glm::vec3 e = mark->EulerAngles();
    // A block at yaw 180 with a starting count of 1 puts the mark at 180 - 90 = 90 degrees.
    mark->SetEulerAngles({e.x, block->EulerAngles().y - static_cast<float>(_defaultRotateCount) * 90.0f, e.z});
}

} // namespace Game
