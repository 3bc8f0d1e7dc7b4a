/*
 * Samples a curve by finding the two keys around a time, holding the first or last value outside
 * them.
 */
#include "engine/canvas/animation/AnimationClip.h"

namespace Engine {

glm::vec4 AnimationCurve::Sample(float time) const {
    if (keys.empty())
        return glm::vec4(0);
    if (time <= keys.front().time)
        return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Keyframe& next = keys[i];
        if (time >= next.time)
            continue;
        const Keyframe& previous = keys[i - 1];
        if (property == AnimatedProperty::Active)
            return previous.value;
        const float span = next.time - previous.time;
        // Between keys at 1 and 3, time 1.5 takes a quarter of the way to the next value.
        return glm::mix(previous.value, next.value, span > 0 ? (time - previous.time) / span : 1.0f);
    }
    return keys.back().value;
}

} // namespace Engine
