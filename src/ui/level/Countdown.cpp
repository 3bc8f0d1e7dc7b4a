/*
 * Turns a stream of remaining times into the label's text and two separate effects, one on colour
 * and one on scale. Set returns early while the text is unchanged, so the two rules run once per
 * displayed second and not once per call. The blink loops, so its flag keeps it from being
 * restarted; the pulse is a single beat, started afresh each second.
 */
#include "ui/level/Countdown.h"

#include "engine/async/Tweens.h"
#include "engine/scene/GameObject.h"
#include "ui/ClockText.h"
#include "ui/level/HudTweens.h"

#include <cmath>

namespace Game::UI {

namespace {
constexpr glm::vec4 Alarm{1, 0, 0, 1};
constexpr float BlinkHalf = 0.5f;
constexpr float PulseScaleTo = 1.1f;
constexpr float PulseHalf = 0.2f;
constexpr int BlinkFrom = 10;
constexpr int PulseFrom = 60;
} // namespace

Countdown::Countdown(Engine::Label& text) : _timeText(&text), _defaultTimeTextColor(text.Color()) {}

void Countdown::Set(float time, bool animation) {
    std::string text = MinutesAndSeconds(time);
    if (text == _prevTime)
        return;
    _prevTime = text;
    _timeText->SetText(std::move(text));
    if (!animation) {
        StopScaling();
        StopBlinking();
        return;
    }
    // Floor and a plain cast differ below zero: -0.5 becomes -1, outside both ranges, where a cast
    // would give 0 and start the effects.
    const int second = static_cast<int>(std::floor(time));
    ApplyBlinkRule(second);
    ApplyScaleRule(second);
}

void Countdown::ApplyBlinkRule(int second) {
    // At 10 the loop starts, and 9 down to 0 find the flag set and leave it running. If time is
    // added and 45 comes next, the last branch stops it.
    if (second >= 0 && second <= BlinkFrom) {
        if (!_isBlinking)
            StartBlinking();
    } else if (second == 30 || second == 20) {
        BlinkOnce();
    } else if (_isBlinking) {
        StopBlinking();
    }
}

void Countdown::ApplyScaleRule(int second) {
    if (second >= 0 && second <= PulseFrom)
        PulseScale();
    else if (second > PulseFrom && _isScaling)
        StopScaling();
}

Engine::Sequence Countdown::Blink() {
    Engine::Label& label = *_timeText;
    Engine::Sequence sequence = Engine::Tweens::CreateSequence();
    // Half a second to red and half a second back, so a looped blink keeps step with the seconds.
    sequence.Append(HudTweens::ColorTo(label, Alarm, BlinkHalf).SetEase(Engine::Ease::Linear))
        .Append(HudTweens::ColorTo(label, _defaultTimeTextColor, BlinkHalf).SetEase(Engine::Ease::Linear));
    sequence.SetLink(label);
    return sequence;
}

void Countdown::BlinkOnce() { Blink(); }

void Countdown::StartBlinking() {
    _blinkTween.Kill();
    _isBlinking = true;
    _blinkTween = Blink().SetLoops(-1);
}

void Countdown::StopBlinking() {
    _isBlinking = false;
    _blinkTween.Kill();
    // The kill can leave the label at a shade between the two colours, so a last tween brings it
    // home.
    _blinkTween = HudTweens::ColorTo(*_timeText, _defaultTimeTextColor, BlinkHalf);
}

void Countdown::PulseScale() {
    _scaleTween.Kill();
    _isScaling = true;
    Engine::Transform& transform = _timeText->Transform();
    Engine::Sequence sequence = Engine::Tweens::CreateSequence();
    // Up and down take 0.4 seconds together, so a beat is over before the next displayed second
    // starts another.
    sequence.Append(HudTweens::ScaleTo(transform, PulseScaleTo, PulseHalf).SetEase(Engine::Ease::Linear))
        .Append(HudTweens::ScaleTo(transform, 1, PulseHalf).SetEase(Engine::Ease::Linear));
    sequence.SetEase(Engine::Ease::InOutQuad).SetLink(transform.GameObject());
    _scaleTween = sequence;
}

void Countdown::StopScaling() {
    _isScaling = false;
    _scaleTween.Kill();
    _scaleTween = HudTweens::ScaleTo(_timeText->Transform(), 1, PulseHalf);
}

} // namespace Game::UI
