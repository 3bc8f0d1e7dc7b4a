/*
 * Shows the ring by activating its own object and runs one fill tween, which is killed before a
 * new fill starts or the ring is hidden.
 */
#include "ui/house/UIHold.h"

#include "engine/async/Tweens.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/GameObject.h"

namespace Game::UI {

void UIHold::Awake() { Hide(); }

bool UIHold::IsShow() const { return GameObject().ActiveSelf(); }

void UIHold::Show(glm::vec2 imageScreenPos, float playDuration) {
    GameObject().SetActive(true);
    // Without a canvas the ring keeps its former position but still fills.
    if (const auto* canvas = GetComponent<Engine::Canvas>())
        _imageRoot->SetAnchoredPosition(canvas->ScreenToLocal(*_canvasRect, imageScreenPos));
    PlayFill(playDuration);
}

void UIHold::Hide() {
    _fill.Kill();
    GameObject().SetActive(false);
}

void UIHold::PlayFill(float playTime) {
    // Stops a running fill first, or two tweens would write the same amount.
    _fill.Kill();
    _fillImage->SetFillAmount(0);
    Engine::Ref<Engine::Image> fill = _fillImage;
    _fill = Engine::Tweens::Value<float>(0, 1, playTime, [fill](float amount) { fill->SetFillAmount(amount); })
                .SetEase(Engine::Ease::Linear)
                .SetLink(GameObject());
}

} // namespace Game::UI
