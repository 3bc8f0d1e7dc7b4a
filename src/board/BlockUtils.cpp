/*
 * Computes poses for scaling and turning about a point other than the object's own origin. Scaling
 * writes straight to the transform it is given, while turning returns a new position and rotation
 * for the caller to apply.
 */
#include "board/BlockUtils.h"

#include <cmath>

namespace Game::BlockUtils {

glm::quat Yaw(float degrees) { return Engine::Transform::EulerToQuat({0, degrees, 0}); }

void ScaleAround(Engine::Transform& target, glm::vec3 pivot, float newScale) {
    const float current = target.LocalScale().x;
    target.SetLocalScale(glm::vec3(newScale));
    if (current == 0.0f)
        return;
    // The distance to the pivot changes with the scale: going from 1 to 0.5 with the pivot at 2
    // moves a target from 4 to 2 + 2 * 0.5 = 3.
    target.SetLocalPosition(pivot + (target.LocalPosition() - pivot) * (newScale / current));
}

std::pair<glm::vec3, glm::quat> GetPositionAndRotationAroundAxis(glm::vec3 originPosition, glm::quat originRotation,
                                                                 glm::vec3 axisPos, int rotateCount) {
    // Folds the count into 0 to 3, negative counts included: -1 becomes 3.
    const int turns = ((rotateCount % 4) + 4) % 4;
    // A clockwise quarter turn seen from above takes (x, z) to (z, -x); done by swaps, it stays exact.
    glm::vec3 offset = originPosition - axisPos;
    for (int k = 0; k < turns; ++k)
        offset = {offset.z, offset.y, -offset.x};
    const glm::vec3 euler = Engine::Transform::QuatToEuler(originRotation);
    // Snapping before adding keeps drift out of the yaw: 89.9 and one turn give 180, 270 and one
    // turn give 0.
    const float yaw = std::fmod(std::round(euler.y / 90.0f) * 90.0f + 90.0f * static_cast<float>(turns), 360.0f);
    return {axisPos + offset, Engine::Transform::EulerToQuat({euler.x, yaw, euler.z})};
}

} // namespace Game::BlockUtils
