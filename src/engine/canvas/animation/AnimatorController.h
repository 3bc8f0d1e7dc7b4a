#pragma once
// AnimatorController: the states an animator moves between, per layer, and the transitions that move it.
// A transition leaves its state (or any state, when From is empty) when its trigger is fired, or, without a
// trigger, once the state's normalised time reaches ExitTime. Transitions switch at once, with no blending.
#include "engine/canvas/animation/AnimationClip.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip; // none: a state that animates nothing
    float speed = 1;
};

struct AnimatorTransition {
    std::string from; // empty: from any state other than the target
    std::string to;
    std::optional<std::string> trigger;
    std::optional<float> exitTime; // normalised; for transitions without a trigger
};

struct AnimatorLayer {
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
};

struct AnimatorController {
    std::vector<AnimatorLayer> layers;
};

} // namespace Engine
