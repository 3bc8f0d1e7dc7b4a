/*
 * Raises Clicked for pointer clicks and direct presses alike, through one check.
 */
#include "engine/canvas/widgets/Button.h"

namespace Engine {

void Button::Press() {
    if (IsActiveAndEnabled() && IsInteractable())
        _clicked.Invoke();
}

void Button::OnPointerClick(const PointerEvent&) { Press(); }

} // namespace Engine
