/*
 * Builds tweens that read and write a live scale or colour through a pair of lambdas, tagged and
 * linked before they are handed back.
 */
#include "ui/level/HudTweens.h"

#include "engine/async/Tweens.h"
#include "engine/scene/GameObject.h"

namespace Game::UI::HudTweens {

Engine::Tween ScaleTo(Engine::Transform& transform, float scale, float seconds) {
    // Only x is read but all three axes are written, so a scale of (1, 2, 1) turns uniform at the
    // first step.
    return Engine::Tweens::To<float>([&transform] { return transform.LocalScale().x; },
                                     [&transform](float s) { transform.SetLocalScale(glm::vec3(s)); }, scale, seconds)
        .SetTarget(&transform)
        .SetLink(transform.GameObject());
}

Engine::Tween ColorTo(Engine::Graphic& graphic, glm::vec4 color, float seconds) {
    return Engine::Tweens::To<glm::vec4>([&graphic] { return graphic.Color(); },
                                         [&graphic](glm::vec4 c) { graphic.SetColor(c); }, color, seconds)
        .SetTarget(&graphic)
        .SetLink(graphic);
}

} // namespace Game::UI::HudTweens
