/*
 * Builds one coin's flight as a sequence of an optional scatter hop, a wait, and a move that runs
 * together with the scaling. PlayAnimation keeps the sequence in a member, so that a later play
 * can kill it and ForceCompleteAnimation can finish it early. With the hop and a delay of 0.8 s
 * the flight takes 0.1 + 0.8 + 0.5 = 1.4 s.
 */
#include "ui/result/UICoinOneAnimation.h"

#include "engine/async/Tweens.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "ui/result/UiPlacement.h"

#include <numbers>

namespace Game::UI {

namespace {

// The accessors use the target without a check and rely on the link to end the tween together with
// the object.
Engine::Tween MoveTo(Engine::GameObject& object, glm::vec3 end, float duration) {
    Engine::Ref<Engine::GameObject> target = &object;
    return Engine::Tweens::To<glm::vec3>([target] { return UiPlacement::WorldPosition(*target); },
                                         [target](glm::vec3 at) { UiPlacement::SetWorldPosition(*target, at); }, end,
                                         duration)
        .SetLink(object);
}

Engine::Tween ScaleTo(Engine::GameObject& object, float end, float duration) {
    Engine::Ref<Engine::GameObject> target = &object;
    return Engine::Tweens::To<glm::vec3>([target] { return target->Transform().LocalScale(); },
                                         [target](glm::vec3 scale) { target->Transform().SetLocalScale(scale); },
                                         glm::vec3(end), duration)
        .SetLink(object);
}

} // namespace

void UICoinOneAnimation::PlayAnimation(glm::vec3 startPoint, glm::vec3 endPoint, float startScale,
                                       float spreadDistanceMin, float spreadDistanceMax, float delay,
                                       std::function<void()> onComplete) {
    // Killed before the coin is placed, or the old tweens would go on pulling it away from the new
    // start.
    _animationSequence.Kill();
    Engine::Transform& transform = GameObject().Transform();
    UiPlacement::SetWorldPosition(GameObject(), startPoint);
    transform.SetLocalScale(glm::vec3(startScale));

    Engine::Sequence sequence = Engine::Tweens::CreateSequence();
    sequence.SetLink(GameObject());
    // Equal or reversed bounds skip the hop, and the coin waits at the start point itself.
    if (spreadDistanceMin < spreadDistanceMax) {
        const float distance = Engine::Random::Range(spreadDistanceMin, spreadDistanceMax) * WorldUnit;
        const float angle = Engine::Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
        // Depth gets the same offset as height: a distance of 50 at a quarter turn gives (0, 50,
        // 50).
        const glm::vec3 scatter{distance * std::cos(angle), distance * std::sin(angle), distance * std::sin(angle)};
        sequence.Append(MoveTo(GameObject(), startPoint + scatter, 0.1f).SetEase(Engine::Ease::Linear));
    }
    sequence.AppendInterval(delay);
    sequence.Append(MoveTo(GameObject(), endPoint, 0.5f));
    // Joined to the move and equally long, so the coin reaches full size just as it arrives.
    sequence.Join(ScaleTo(GameObject(), 1, 0.5f));
    if (onComplete)
        sequence.OnComplete(std::move(onComplete));
    _animationSequence = sequence;
}

void UICoinOneAnimation::ForceCompleteAnimation() { _animationSequence.Complete(); }

} // namespace Game::UI
