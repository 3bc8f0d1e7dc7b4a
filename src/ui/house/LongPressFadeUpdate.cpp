/*
 * The pointer handlers only record the press; Update alone moves the alpha, from the held time
 * while pressed and from the current alpha after the release.
 */
#include "ui/house/LongPressFadeUpdate.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace Game::UI {

void LongPressFadeUpdate::OnPointerDown(const Engine::PointerEvent&) {
    _isPressing = true;
    _pressTime = 0;
}

void LongPressFadeUpdate::OnPointerUp(const Engine::PointerEvent&) { _isPressing = false; }

void LongPressFadeUpdate::Start() {
    if (!_targetCanvasGroup)
        _targetCanvasGroup = GetComponent<Engine::CanvasGroup>();
    if (_targetCanvasGroup)
        _initialAlpha = _targetCanvasGroup->Alpha();
}

void LongPressFadeUpdate::Update() {
    if (!_targetCanvasGroup)
        return;
    const float frame = Engine::Time::DeltaTime();
    if (_isPressing) {
        _pressTime += frame;
        // With a starting alpha of 0.8, 0.025 s held gives 0.8 * (1 - 0.25) = 0.6; the clamp holds
        // it at 0 for longer presses.
        _targetCanvasGroup->SetAlpha(_initialAlpha * (1 - std::clamp(_pressTime / FadeDuration, 0.0f, 1.0f)));
        return;
    }
    const float alpha = _targetCanvasGroup->Alpha();
    _targetCanvasGroup->SetAlpha(alpha + (_initialAlpha - alpha) * std::clamp(frame / FadeDuration, 0.0f, 1.0f));
}

} // namespace Game::UI
