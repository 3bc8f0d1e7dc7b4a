/*
 * Animates the scale and glow of a prop's look. The squash and the blink each keep a handle, and
 * each tween's kill hook holds the values read before it started, so ending one through its handle
 * also puts the look back. The storage shrink keeps no handle and reports its end through the
 * caller's callback.
 */
#include "home/rooms/UpgradedPropAnimation.h"

#include "engine/async/Tweens.h"

#include <memory>

namespace Game {

UpgradedPropAnimation::~UpgradedPropAnimation() {
    _squashTween.Kill();
    _blinkTween.Kill();
}

void UpgradedPropAnimation::PlaySelectAnimation(Engine::GameObject& target, bool bScale) {
    if (bScale)
        PlaySquash(target);
    PlayBlink(target);
}

// Ends only the blink; a running squash finishes by itself after its two legs.
void UpgradedPropAnimation::StopSelectAnimation() { _blinkTween.Kill(); }

void UpgradedPropAnimation::PlaySquash(Engine::GameObject& target) {
    // Killing restores the scale the running squash started from, so it is the one remembered below.
    _squashTween.Kill();
    Engine::Transform& transform = target.Transform();
    const glm::vec3 start = transform.LocalScale();
    // The kill hook may run when the object is already gone, so it holds a Ref and checks it
    // instead of keeping a plain reference.
    Engine::Ref<Engine::GameObject> object(target);
    auto restore = [object, start] {
        if (Engine::GameObject* alive = object.Get())
            alive->Transform().SetLocalScale(start);
    };
    // Two yoyo loops stretch the height and bring it back: a y scale of 2 goes to 2.4 and returns,
    // 0.2 seconds each way. The getter and setter hold the transform by reference, so the link to
    // the target must end the tween with it.
    _squashTween = Engine::Tweens::To<glm::vec3>([&transform] { return transform.LocalScale(); },
                                                 [&transform](glm::vec3 scale) { transform.SetLocalScale(scale); },
                                                 glm::vec3(start.x, start.y * SquashStretch, start.z), SquashDuration)
                       .SetLoops(2, Engine::LoopType::Yoyo)
                       .SetLink(target)
                       .OnKill(restore);
}

void UpgradedPropAnimation::PlayBlink(Engine::GameObject& target) {
    // Must come before the emissions are read below, or a half-lit glow would be remembered as the
    // look's own.
    _blinkTween.Kill();
    struct Glow {
        Engine::Ref<Engine::MeshRenderer> renderer;
        glm::vec4 emission;
    };
    auto glows = std::make_shared<std::vector<Glow>>();
    for (Engine::MeshRenderer* renderer : target.GetComponentsInChildren<Engine::MeshRenderer>(true))
        glows->push_back({*renderer, renderer->EmissionColor()});
    // While it blinks, the pulse replaces each renderer's own emission, going from 0 to 0.3 and
    // back in one second.
    Engine::Tween pulse = Engine::Tweens::Value<float>(0.0f, BlinkGlow, BlinkDuration,
                                                       [glows](float f) {
                                                           for (const Glow& glow : *glows)
                                                               if (Engine::MeshRenderer* renderer = glow.renderer.Get())
                                                                   renderer->SetEmissionColor(glm::vec4(f));
                                                       })
                              .SetEase(Engine::Ease::Linear)
                              .SetLoops(2, Engine::LoopType::Yoyo);
    // The pulse already uses its loops for up and down, so a sequence around it repeats the whole
    // pulse without end.
    Engine::Sequence sequence = Engine::Tweens::CreateSequence();
    sequence.Append(pulse);
    _blinkTween = sequence;
    _blinkTween.SetLoops(-1).SetLink(target).OnKill([glows] {
        for (const Glow& glow : *glows)
            if (Engine::MeshRenderer* renderer = glow.renderer.Get())
                renderer->SetEmissionColor(glow.emission);
    });
}

// InBack swells the look slightly before it shrinks to nothing. If the target goes away first, the
// link ends the tween and the callback does not run.
void UpgradedPropAnimation::PlayPutInStorageAnimation(Engine::GameObject& target, std::function<void()> callback) {
    Engine::Transform& transform = target.Transform();
    Engine::Tweens::To<glm::vec3>([&transform] { return transform.LocalScale(); },
                                  [&transform](glm::vec3 scale) { transform.SetLocalScale(scale); }, glm::vec3(0),
                                  StorageDuration)
        .SetEase(Engine::Ease::InBack)
        .SetLink(target)
        .OnComplete(std::move(callback));
}

} // namespace Game
