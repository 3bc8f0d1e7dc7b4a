/*
 * Chooses the badge from the hint count, the time limit and a remote switch, and runs the idle
 * pulse. Starting and stopping both kill the transform's tweens first, so two of them never pull
 * at the scale at once.
 */
#include "ui/level/UIHintButton.h"

#include "engine/async/Tweens.h"
#include "ui/TimeLimit.h"
#include "ui/level/HudTweens.h"
#include "ui/level/RemoteSwitch.h"

namespace Game::UI {

namespace {
constexpr float PulseScale = 1.1f;
constexpr float PulseSeconds = 0.5f;
constexpr float StopSeconds = 0.1f;
} // namespace

UIHintButton::UIHintButton(const Badges& badges)
    : _num(badges.num), _ad(badges.ad), _plus(badges.plus), _numText(badges.numText) {}

void UIHintButton::Setup(int hintNum, bool isFree) {
    _num->SetActive(false);
    _ad->SetActive(false);
    _plus->SetActive(false);
    if (isFree)
        return;
    Engine::GameObject* badge = nullptr;
    // With 3 hints a timed level shows the count; elsewhere 3 hints still show the video mark
    // unless PaintPattern() is true.
    if (IsTimeLimitOn())
        badge = hintNum >= 1 ? _num.Get() : _plus.Get();
    else
        badge = RemoteSwitch::PaintPattern() && hintNum >= 1 ? _num.Get() : _ad.Get();
    badge->SetActive(true);
    _numText->SetText(std::to_string(hintNum));
}

void UIHintButton::PlayAnimation() {
    _isPlaying = true;
    Engine::Tweens::Kill(&Transform());
    // Each way takes 0.5 s, so a full pulse from 1 to 1.1 and back lasts 1 s.
    HudTweens::ScaleTo(Transform(), PulseScale, PulseSeconds).SetLoops(-1, Engine::LoopType::Yoyo);
}

void UIHintButton::StopAnimation() {
    _isPlaying = false;
    Engine::Tweens::Kill(&Transform());
    HudTweens::ScaleTo(Transform(), 1, StopSeconds);
}

} // namespace Game::UI
