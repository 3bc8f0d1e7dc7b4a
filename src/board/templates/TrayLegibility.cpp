/*
 * Each frame the scale is worked out afresh from the starting one, so factors never pile up, and
 * the transform is written only when the factor changes.
 */
#include "board/templates/TrayLegibility.h"

#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace Game {

float TrayLegibility::Factor(float inheritedScale) {
    if (inheritedScale <= 0)
        return 1;
    // 0.52 gives about 1.63; below roughly 0.49 the cap holds.
    return std::clamp(std::pow(inheritedScale, -0.75f), 1.0f, MaxFactor);
}

void TrayLegibility::Start() { _startScale = Transform().LocalScale(); }

void TrayLegibility::LateUpdate() {
    const Engine::Transform* parent = Transform().Parent();
    const float factor = Factor(parent ? parent->LossyScale().x : 1.0f);
    if (factor == _factor)
        return;
    _factor = factor;
    Transform().SetLocalScale(_startScale * factor);
}

} // namespace Game
