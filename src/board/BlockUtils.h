#pragma once
// Transform helpers shared by puzzle blocks and house rooms. Quarter turns are composed exactly, so the yaw of a
// turned block reads back as a whole multiple of 90 degrees.
#include "engine/scene/Transform.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <utility>

namespace Game::BlockUtils {

// Scales target uniformly to newScale keeping pivot (in the parent's space) in place. A current scale of 0 has no
// pivot to keep: the target is then only scaled.
void ScaleAround(Engine::Transform& target, glm::vec3 pivot, float newScale);
// The pose after rotateCount clockwise quarter turns about the vertical axis through axisPos.
std::pair<glm::vec3, glm::quat> GetPositionAndRotationAroundAxis(glm::vec3 originPosition, glm::quat originRotation,
                                                                 glm::vec3 axisPos, int rotateCount);
// The rotation by degrees about the vertical axis, clockwise seen from above.
glm::quat Yaw(float degrees);

} // namespace Game::BlockUtils
