/*
 * One linear tween drives a whole puff: at start it records each child renderer's place, scale and
 * colour, and each step computes the dots from that record and t alone. When the tween completes,
 * the effect destroys its own object.
 */
#include "board/templates/UnlockEffect.h"

#include "engine/async/Ease.h"
#include "engine/async/Tweens.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

#include <vector>

namespace Game {

void UnlockEffect::Start() {
    struct Dot {
        Engine::Ref<Engine::MeshRenderer> renderer;
        glm::vec3 from;
        glm::vec3 scale;
        glm::vec4 color;
    };
    std::vector<Dot> dots;
    for (Engine::MeshRenderer* renderer : GameObject().GetComponentsInChildren<Engine::MeshRenderer>())
        dots.push_back({Engine::Ref<Engine::MeshRenderer>(*renderer), renderer->Transform().LocalPosition(),
                        renderer->Transform().LocalScale(), renderer->Color()});
    // The dots fly out fast and slow down, but keep their size and colour for most of the way, so the puff is
    // seen before it fades.
    Engine::Tweens::Value(0.0f, 1.0f, Duration,
                          [dots](float t) {
                              // Halfway through, OutCubic is 0.875, so a dot is already about 3.2
                              // times as far out, while fade is still 0.875.
                              const float out = 1 + (Spread - 1) * Engine::Evaluate(Engine::Ease::OutCubic, t);
                              const float fade = 1 - t * t * t;
                              for (const Dot& dot : dots)
                                  if (Engine::MeshRenderer* r = dot.renderer.Get()) {
                                      // Only x and z spread; a dot stays at its own height.
                                      r->Transform().SetLocalPosition({dot.from.x * out, dot.from.y, dot.from.z * out});
                                      // Scale ends at 0.4 of the start, not at zero: the alpha is
                                      // what makes the dot vanish.
                                      r->Transform().SetLocalScale(dot.scale * (0.4f + 0.6f * fade));
                                      r->SetColor({glm::vec3(dot.color), dot.color.a * fade});
                                  }
                          })
        .SetEase(Engine::Ease::Linear)
        .SetLink(*this)
        .OnComplete([this] { GameObject().Destroy(); });
}

} // namespace Game
