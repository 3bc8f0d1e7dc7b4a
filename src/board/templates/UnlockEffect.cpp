#include "board/templates/UnlockEffect.h"

#include "engine/async/Tweens.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace Game {

void UnlockEffect::Start() {
    Engine::Transform& transform = Transform();
    auto renderers = GameObject().GetComponentsInChildren<Engine::MeshRenderer>();
    std::vector<Engine::Ref<Engine::MeshRenderer>> refs(renderers.begin(), renderers.end());
    Engine::Tweens::Value(0.0f, 1.0f, Duration,
                          [&transform, refs](float t) {
                              transform.SetLocalScale(glm::vec3(0.4f + 1.4f * t));
                              for (const auto& ref : refs)
                                  if (Engine::MeshRenderer* r = ref.Get()) {
                                      glm::vec4 c = r->Color();
                                      c.a = 1 - t;
                                      r->SetColor(c);
                                  }
                          })
        .SetEase(Engine::Ease::OutCubic)
        .SetLink(*this)
        .OnComplete([this] { GameObject().Destroy(); });
}

} // namespace Game
