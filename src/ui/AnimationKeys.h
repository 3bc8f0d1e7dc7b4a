#pragma once
// AnimationKeys: the words the screens' animator controllers are written in: a keyframe of one value or of a
// position, a state of one clip, and a controller of one layer.
#include "engine/canvas/animation/AnimatorController.h"

#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Game::UI::AnimationKeys {

inline Engine::Keyframe Key(float time, float value) { return {time, glm::vec4(value)}; }
inline Engine::Keyframe At(float time, glm::vec2 at) { return {time, glm::vec4(at, 0, 0)}; }

inline Engine::AnimatorState State(std::string name, float length, bool loop,
                                   std::vector<Engine::AnimationCurve> curves) {
    auto clip =
        std::make_shared<const Engine::AnimationClip>(Engine::AnimationClip{name, length, loop, std::move(curves)});
    return {std::move(name), std::move(clip)};
}

inline std::shared_ptr<const Engine::AnimatorController> Controller(Engine::AnimatorLayer layer) {
    return std::make_shared<const Engine::AnimatorController>(Engine::AnimatorController{{std::move(layer)}});
}

} // namespace Game::UI::AnimationKeys
