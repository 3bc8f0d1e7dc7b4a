/*
 * Drives the overlay's and the message's animators by state name and places the finger from the
 * lift's aim point.
 */
#include "ui/tutorial/ButtonTutorialView.h"

#include "engine/canvas/RectTransform.h"

namespace Game::UI {

ButtonTutorialView::ButtonTutorialView(const ButtonTutorialParts& parts)
    : _animator(parts.animator), _contentRoot(parts.contentRoot), _finger(parts.finger),
      _messageAnimator(&parts.message.animator), _style(parts.message.style) {}

void ButtonTutorialView::Play(std::string_view state) {
    _animator->Play(state);
    // The zero step applies the new state's first keys now instead of at the next update.
    _animator->Advance(0);
}

void ButtonTutorialView::Show(std::string_view state, const ButtonLift& lift) {
    Play(state);
    _messageAnimator->Play("Show");
    _messageAnimator->Advance(0);
    // With nothing lifted, the finger keeps its previous position.
    if (const std::optional<glm::vec2> aim = lift.AimPoint())
        _finger->SetAnchoredPosition(*aim);
}

bool ButtonTutorialView::IsShow() const { return !_animator->IsInState("Idle"); }

} // namespace Game::UI
