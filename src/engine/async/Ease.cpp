/*
 * Maps a progress value to its eased value by handing each curve to the matching GLM easing
 * function.
 */
#include "engine/async/Ease.h"

#include <algorithm>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace Engine {

// Only the input is clamped. The result can leave [0, 1]: InBack at 0.5 gives about -0.088 and
// OutBack about 1.088, so callers must accept values beyond both ends.
float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // The ends are returned exactly, because a curve computed in floats may land slightly beside 0
    // or 1 and leave a finished motion off its target.
    if (t == 0.0f || t == 1.0f)
        return t;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return glm::sineEaseIn(t);
    case Ease::OutSine:
        return glm::sineEaseOut(t);
    case Ease::InOutSine:
        return glm::sineEaseInOut(t);
    // At 0.5 InQuad gives 0.25 and OutQuad 0.75: In curves start slowly, Out curves end slowly,
    // and InOut curves do both, passing through the middle.
    case Ease::InQuad:
        return glm::quadraticEaseIn(t);
    case Ease::OutQuad:
        return glm::quadraticEaseOut(t);
    case Ease::InOutQuad:
        return glm::quadraticEaseInOut(t);
    case Ease::InCubic:
        return glm::cubicEaseIn(t);
    case Ease::OutCubic:
        return glm::cubicEaseOut(t);
    case Ease::InOutCubic:
        return glm::cubicEaseInOut(t);
    case Ease::InQuart:
        return glm::quarticEaseIn(t);
    case Ease::OutQuart:
        return glm::quarticEaseOut(t);
    case Ease::InOutQuart:
        return glm::quarticEaseInOut(t);
    case Ease::InQuint:
        return glm::quinticEaseIn(t);
    case Ease::OutQuint:
        return glm::quinticEaseOut(t);
    case Ease::InOutQuint:
        return glm::quinticEaseInOut(t);
    case Ease::InExpo:
        return glm::exponentialEaseIn(t);
    case Ease::OutExpo:
        return glm::exponentialEaseOut(t);
    case Ease::InOutExpo:
        return glm::exponentialEaseInOut(t);
    case Ease::InCirc:
        return glm::circularEaseIn(t);
    case Ease::OutCirc:
        return glm::circularEaseOut(t);
    case Ease::InOutCirc:
        return glm::circularEaseInOut(t);
    case Ease::InBack:
        return glm::backEaseIn(t);
    case Ease::OutBack:
        return glm::backEaseOut(t);
    case Ease::InOutBack:
        return glm::backEaseInOut(t);
    case Ease::InElastic:
        return glm::elasticEaseIn(t);
    case Ease::OutElastic:
        return glm::elasticEaseOut(t);
    case Ease::InOutElastic:
        return glm::elasticEaseInOut(t);
    case Ease::InBounce:
        return glm::bounceEaseIn(t);
    case Ease::OutBounce:
        return glm::bounceEaseOut(t);
    case Ease::InOutBounce:
        return glm::bounceEaseInOut(t);
    }
    // Reached only by a value that names no enumerator, such as a cast integer; it then eases
    // linearly.
    return t;
}

} // namespace Engine
