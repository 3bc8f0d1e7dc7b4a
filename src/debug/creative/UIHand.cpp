/*
 * Each frame, reads the keys and mouse afresh to decide whether the hand is shown, where it stands
 * and which look it wears.
 */
#include "debug/creative/UIHand.h"

#include "engine/core/Input.h"
#include "engine/scene/GameObject.h"

namespace Game::Dev {

glm::vec2 UIHand::TrackingPosition(glm::vec2 canvasSize, glm::vec2 mouse, float screenWidth) {
    // Both axes take the width's scale, as the canvas matches the screen's width.
    const float scale = canvasSize.x / screenWidth;
    // Moves the origin from the corner to the canvas centre: on a 1080 by 2400 canvas and a 540
    // wide screen, mouse (270, 600) doubles to (540, 1200) and gives (0, 0).
    return mouse * scale - canvasSize / 2.0f;
}

void UIHand::Update() {
    using Engine::Key;
    const bool shift = Engine::Input::GetKey(Key::Shift);
    if (Engine::Input::GetKeyDown(Key::Tab))
        _isHold = !_isHold;
    _parts.hand->SetActive(_isHold || shift);
    // A width of zero would divide by zero, so the hand then keeps its last place.
    const glm::ivec2 screen = Engine::Input::ScreenSize();
    if (screen.x > 0)
        _parts.rect->SetAnchoredPosition(
            TrackingPosition(_parts.canvasRect->Size(), Engine::Input::MousePosition(), static_cast<float>(screen.x)));
    SetLook(Engine::Input::GetMouseButton(0) ? Look::Swipe : Engine::Input::GetMouseButton(1) ? Look::Tap : Look::Off);
}

void UIHand::SetLook(Look look) {
    _look = look;
    _parts.tapRing->SetActive(look == Look::Tap);
    _parts.swipeDisc->SetActive(look == Look::Swipe);
}

} // namespace Game::Dev
