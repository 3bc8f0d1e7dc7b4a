#include "board/templates/UnlockEffect.h"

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
    Engine::Tweens::Value(0.0f, 1.0f, Duration,
                          [dots](float t) {
                              for (const Dot& dot : dots)
                                  if (Engine::MeshRenderer* r = dot.renderer.Get()) {
                                      const float out = 1 + (Spread - 1) * t;
                                      r->Transform().SetLocalPosition({dot.from.x * out, dot.from.y, dot.from.z * out});
                                      r->Transform().SetLocalScale(dot.scale * (1 - t * t));
                                      r->SetColor({glm::vec3(dot.color), dot.color.a * (1 - t)});
                                  }
                          })
        .SetEase(Engine::Ease::OutCubic)
        .SetLink(*this)
        .OnComplete([this] { GameObject().Destroy(); });
}

} // namespace Game
