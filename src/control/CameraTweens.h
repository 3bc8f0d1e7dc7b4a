#pragma once
// CameraTweens: the moves the camera rig builds, of a transform's position and rotation. Both read their start
// when they start playing, as every tween does; the rotation turns along the shortest arc.
// Misuse: leaving them unlinked; they hold the transform by reference (link them to its owner).
#include "engine/async/Tween.h"
#include "engine/scene/Transform.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Game::CameraTweens {

Engine::Tween MovePosition(Engine::Transform& transform, glm::vec3 to, float duration);
Engine::Tween TurnTo(Engine::Transform& transform, glm::quat to, float duration);
// Tangent of half a field of view in degrees.
float HalfTan(float fovDegrees);
glm::quat Euler(glm::vec3 degrees);

} // namespace Game::CameraTweens
