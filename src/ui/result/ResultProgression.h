#pragma once
// ResultProgression: the gift gauge of the result screens. Play sets the bar to the old progress, then after the
// delay counts the percentage and moves the bar to the new progress over 1 s; a step that reaches the maximum ends
// by triggering "Gift", and the gauge goes on to "GetIdle" by itself. IsGiftGetAnimationCompleted is true in that
// resting state. A new Play kills the running one without completing it. The percentage is truncated (3 of 11 is
// 27 %).
// Misuse: playing a hidden gauge (its animator ignores the trigger, and nobody sees the gift come).
#include "engine/async/Sequence.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/animation/Animator.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Game::UI {

class ResultProgression : public Engine::Component {
public:
    struct AnimationHash {
        static int Idle();
        static int Gift();
    };

    ResultProgression(Engine::Animator& animator, Engine::Slider& slider, Engine::Label& progressText)
        : _animator(&animator), _slider(&slider), _progressText(&progressText) {}

    void Play(int progress, int newProgress, int progressMax, float delay);
    bool IsGiftGetAnimationCompleted() const;

    // The whole percentage of progress out of progressMax.
    static int Percent(float progress, float progressMax);

private:
    void WritePercent(int percent);

    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::Slider> _slider;
    Engine::Ref<Engine::Label> _progressText;
    Engine::Sequence _tween;
};

} // namespace Game::UI
