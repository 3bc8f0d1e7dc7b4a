#pragma once
// ButtonLift: holds a header button above a tutorial's dimming layer until it is tapped. Lift re-parents the
// button under the tutorial's content root keeping its local placement (so the root must stand where the header's
// button area stands) and adds a tap handler beside the button's own; a tap puts the button back, then calls
// onTap. While one button is lifted, a further Lift does nothing. PutBack alone returns it untapped.
// Misuse: destroying the header while its button is lifted (the button then goes with the tutorial).
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "ui/level/BoosterButton.h"

#include <functional>
#include <optional>

namespace Game::UI {

class ButtonLift {
public:
    void Lift(BoosterButton& button, Engine::Transform& contentRoot, std::function<void()> onTap);
    void PutBack();
    bool IsLifted() const { return static_cast<bool>(_button); }
    BoosterButton* Button() const { return _button.Get(); }
    // Where a finger points on the lifted button, in the content root's space: a quarter of its height below its
    // middle, so the hand hanging from the fingertip leaves the icon in view. None while nothing is lifted.
    std::optional<glm::vec2> AimPoint() const;

private:
    Engine::Ref<BoosterButton> _button;
    Engine::Ref<Engine::GameObject> _parent;
    Engine::Subscription _tap;
};

} // namespace Game::UI
