/*
 * Builds tweens from a getter that reads the start and a setter that writes each step; angles come
 * in as degrees.
 */
#include "control/CameraTweens.h"

#include "engine/async/Tweens.h"

#include <cmath>
#include <memory>

namespace Game::CameraTweens {

Engine::Tween MovePosition(Engine::Transform& transform, glm::vec3 to, float duration) {
    return Engine::Tweens::To<glm::vec3>([&transform] { return transform.Position(); },
                                         [&transform](glm::vec3 p) { transform.SetPosition(p); }, to, duration);
}

Engine::Tween TurnTo(Engine::Transform& transform, glm::quat to, float duration) {
    // Both lambdas share this start rotation: the getter fills it, and the setter slerps from it
    // as t runs from 0 to 1.
    auto from = std::make_shared<glm::quat>();
    return Engine::Tweens::To<float>(
        [&transform, from] {
            *from = transform.Rotation();
            return 0.0f;
        },
        [&transform, from, to](float t) { transform.SetRotation(glm::slerp(*from, to, t)); }, 1.0f, duration);
}

// 90 degrees gives tan(45 degrees) = 1.
float HalfTan(float fovDegrees) { return std::tan(glm::radians(fovDegrees) * 0.5f); }

glm::quat Euler(glm::vec3 degrees) { return glm::quat(glm::radians(degrees)); }

} // namespace Game::CameraTweens
