/*
 * Drives the gauge's bar, its percentage text and its gift box from one sequence. Play shows the
 * old progress at once, then builds a delay followed by two tweens side by side, and keeps the
 * sequence in _tween so that the next Play can kill it. The trigger for the gift clip hangs on the
 * sequence's completion, so a killed run never sends it.
 */
#include "ui/result/ResultProgression.h"

#include "engine/async/Tweens.h"
#include "engine/scene/GameObject.h"

#include <fmt/format.h>

namespace Game::UI {

int ResultProgression::AnimationHash::Idle() {
    static const int hash = Engine::Animator::StringToHash("Idle");
    return hash;
}

int ResultProgression::AnimationHash::Gift() {
    static const int hash = Engine::Animator::StringToHash("Gift");
    return hash;
}

// Not capped: 12 of 10 gives 120. A maximum of zero or less gives 0 instead of a division.
int ResultProgression::Percent(float progress, float progressMax) {
    return progressMax > 0 ? static_cast<int>(progress / progressMax * 100) : 0;
}

void ResultProgression::WritePercent(int percent) { _progressText->SetText(fmt::format("{}%", percent)); }

void ResultProgression::Play(int progress, int newProgress, int progressMax, float delay) {
    _slider->SetRange(0, static_cast<float>(progressMax));
    _slider->SetValue(static_cast<float>(progress));
    const int startPercent = Percent(_slider->Value(), _slider->MaxValue());
    WritePercent(startPercent);
    // Sends the box back to rest in case an earlier Play left it in GetIdle.
    _animator->SetTrigger(AnimationHash::Idle());
    const int endPercent = Percent(static_cast<float>(newProgress), _slider->MaxValue());
    _tween.Kill();

    Engine::Ref<ResultProgression> self = this;
    Engine::Ref<Engine::Slider> slider = _slider;
    Engine::Sequence sequence = Engine::Tweens::CreateSequence();
    sequence.SetLink(GameObject());
    sequence.AppendInterval(delay);
    sequence.Append(Engine::Tweens::Value<int>(startPercent, endPercent, 1, [self](int percent) {
                        self->WritePercent(percent);
                    }).SetEase(Engine::Ease::OutSine));
    // Same length and easing as the number, so bar and text keep step.
    sequence.Join(Engine::Tweens::To<float>([slider] { return slider->Value(); },
                                            [slider](float value) { slider->SetValue(value); },
                                            static_cast<float>(newProgress), 1)
                      .SetEase(Engine::Ease::OutSine));
    if (newProgress >= progressMax)
        sequence.OnComplete([self] { self->_animator->SetTrigger(AnimationHash::Gift()); });
    _tween = sequence;
}

bool ResultProgression::IsGiftGetAnimationCompleted() const { return _animator->IsInState("GetIdle"); }

} // namespace Game::UI
