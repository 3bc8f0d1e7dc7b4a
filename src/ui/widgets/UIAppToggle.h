#pragma once
// UIAppToggle: the engine's toggle with the game's feel. Every change of value, by a click or by its group, asks for
// a selection haptic and raises OnToggleWithInterval with the new value. No sound and no throttle.
#include "engine/canvas/widgets/Toggle.h"
#include "engine/core/Event.h"

namespace Game::UI {

class UIAppToggle : public Engine::Toggle {
public:
    Engine::Event<bool>& OnToggleWithInterval() { return _onToggleWithInterval; }

protected:
    void Awake() override;

private:
    Engine::Event<bool> _onToggleWithInterval;
};

} // namespace Game::UI
