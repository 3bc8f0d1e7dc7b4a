#pragma once
// Countdown: the timed header's count-down label. Set shows the remaining time as minutes and seconds ("00:59"
// for 59.9 s; hours are not shown, and time past zero reads "00:00") and acts once per displayed second: in the
// last minute the label pulses every second, in the last eleven (10 down to 0) it blinks red without end, and at
// 30 and 20 it blinks once. A Set without animation calms the label back to its own colour and size.
// Misuse: a label whose colour something else animates (the captured colour is what blinking returns to).
#include "engine/async/Sequence.h"
#include "engine/canvas/Label.h"
#include "engine/core/Ref.h"

#include <string>

namespace Game::UI {

class Countdown {
public:
    explicit Countdown(Engine::Label& text);

    void Set(float time, bool animation);

    bool IsBlinking() const { return _isBlinking; }
    bool IsScaling() const { return _isScaling; }

private:
    void ApplyBlinkRule(int second);
    void ApplyScaleRule(int second);
    Engine::Sequence Blink();
    void BlinkOnce();
    void StartBlinking();
    void StopBlinking();
    void PulseScale();
    void StopScaling();

    Engine::Ref<Engine::Label> _timeText;
    glm::vec4 _defaultTimeTextColor;
    std::string _prevTime;
    Engine::Tween _blinkTween;
    Engine::Tween _scaleTween;
    bool _isBlinking = false;
    bool _isScaling = false;
};

} // namespace Game::UI
