/*
 * Looks up each component on its own object while its Ref is empty, then answers from the Ref.
 */
#include "ui/level/BoosterButton.h"

#include "engine/scene/GameObject.h"

namespace Game::UI {

UIAppButton& BoosterButton::AppButton() {
    if (!_uiAppButton)
        _uiAppButton = GetComponent<UIAppButton>();
    return *_uiAppButton;
}

Engine::RectTransform& BoosterButton::Rect() {
    if (!_rectTransform)
        _rectTransform = GetComponent<Engine::RectTransform>();
    return *_rectTransform;
}

glm::vec3 BoosterButton::ButtonPos() {
    const auto corners = Rect().WorldCorners();
    // Corners 0 and 2 lie opposite each other, so their mean is the centre wherever the pivot is:
    // (0, 0) and (10, 4) give (5, 2).
    return (corners[0] + corners[2]) * 0.5f;
}

} // namespace Game::UI
