/*
 * On start, spawns a ring of sparkle children, gives each a tween for its flight and one for its
 * shrinking, and schedules the end of the whole object. The timings all derive from Lifetime, so
 * changing it keeps them in step.
 */
#include "home/content/UpgradeEffect.h"

#include "engine/async/Tweens.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "home/content/PartMeshes.h"

#include <cmath>

namespace Game::HouseContent {
namespace {

constexpr glm::vec4 Gold{1.0f, 0.761f, 0.239f, 1};
constexpr glm::vec4 Cream{1.0f, 0.984f, 0.953f, 1};

} // namespace

void UpgradeEffect::Start() {
    Engine::GameObject& root = GameObject();
    for (int k = 0; k < Sparkles; ++k) {
        Engine::GameObject& sparkle = root.Scene().CreateObject("Sparkle", &root.Transform());
        auto& renderer = sparkle.AddComponent<Engine::MeshRenderer>();
        renderer.SetMesh(PartMesh(PartShape::Ball));
        renderer.SetMaterialName("HouseSparkle");
        renderer.SetColor(k % 3 == 0 ? Cream : Gold);
        renderer.SetCastShadows(false);
        // Twelve sparkles stand 30 degrees apart, and every second one flies 0.15 higher.
        const float angle = glm::two_pi<float>() * static_cast<float>(k) / Sparkles;
        const glm::vec3 out{std::cos(angle) * 0.55f, 0.35f + 0.15f * static_cast<float>(k % 2),
                            std::sin(angle) * 0.55f};
        Engine::Transform& transform = sparkle.Transform();
        transform.SetLocalPosition({0, 0.2f, 0});
        transform.SetLocalScale(glm::vec3(0.09f));
        // The flight ends at 0.56 s. The shrinking runs from 0.32 to 0.72 s, so it is over before
        // the object goes at 0.8 s. The lambdas hold the transform by plain reference, hence the
        // link to the sparkle.
        Engine::Tweens::To<glm::vec3>([&transform] { return transform.LocalPosition(); },
                                      [&transform](glm::vec3 p) { transform.SetLocalPosition(p); },
                                      glm::vec3(0, 0.2f, 0) + out, Lifetime * 0.7f)
            .SetLink(sparkle);
        Engine::Tweens::To<glm::vec3>([&transform] { return transform.LocalScale(); },
                                      [&transform](glm::vec3 s) { transform.SetLocalScale(s); }, glm::vec3(0),
                                      Lifetime * 0.5f)
            .SetDelay(Lifetime * 0.4f)
            .SetEase(Engine::Ease::InBack)
            .SetLink(sparkle);
    }
    // A Ref, because something else may destroy the effect before the delay is up.
    Engine::Ref<Engine::GameObject> self(root);
    Engine::Tweens::DelayedCall(Lifetime, [self] {
        if (Engine::GameObject* alive = self.Get())
            alive->Destroy();
    }).SetLink(root);
}

} // namespace Game::HouseContent
