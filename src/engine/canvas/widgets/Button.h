#pragma once
// Button: a selectable that raises Clicked when a press and release land on it while it is interactable.
// Misuse: subscribing without keeping the Subscription or naming an owner (the handler ends at once).
#include "engine/canvas/widgets/Selectable.h"
#include "engine/core/Event.h"

namespace Engine {

class Button : public Selectable, public PointerClickHandler {
public:
    Event<>& Clicked() { return _clicked; }
    // Clicks as a pointer would, for keyboard shortcuts and tests; does nothing unless interactable.
    void Press();

    void OnPointerClick(const PointerEvent& event) override;

private:
    Event<> _clicked;
};

} // namespace Engine
