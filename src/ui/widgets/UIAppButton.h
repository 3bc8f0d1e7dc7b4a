#pragma once
// UIAppButton: the game's button. A click is accepted at most once per InputInterval seconds of game time (so while
// the time scale is 0 a second click waits until time runs again); an accepted click asks for a selection haptic,
// plays "click" and raises OnClickWithInterval. A button that is not interactable does nothing at all.
// State changes tint every graphic of the button at once, and a pressed button's face sinks onto its lip.
// Misuse: subscribing to the base's Clicked (that skips the throttle, the haptic and the sound).
#include "engine/canvas/widgets/Button.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Game::UI {

class UIAppButton : public Engine::Button {
public:
    Engine::Event<>& OnClickWithInterval() { return _onClickWithInterval; }
    bool HapticEnabled() const { return _hapticEnabled; }
    void SetHapticEnabled(bool enabled) { _hapticEnabled = enabled; }
    bool SoundEnabled() const { return _soundEnabled; }
    void SetSoundEnabled(bool enabled) { _soundEnabled = enabled; }
    float InputInterval() const { return _inputInterval; }
    void SetInputInterval(float seconds) { _inputInterval = seconds; }

    // The graphics a state change tints, found on first use.
    const std::vector<Engine::Ref<Engine::Graphic>>& Graphics();

    // The part that moves down by depth canvas units while the button is held.
    void SetSinkingFace(Engine::RectTransform& face, float depth);

protected:
    void Awake() override;
    void DoStateTransition(Engine::SelectionState state, bool instant) override;

private:
    void AcceptClick();
    void Sink(bool pressed);

    float _inputInterval = 0.2f;
    std::vector<Engine::Ref<Engine::Graphic>> _graphics;
    bool _graphicsFound = false;
    double _nextInputTime = 0;
    Engine::Event<> _onClickWithInterval;
    bool _hapticEnabled = true;
    bool _soundEnabled = true;
    Engine::Subscription _clickSubscription;
    Engine::Ref<Engine::RectTransform> _face;
    glm::vec2 _faceRest{0};
    float _sinkDepth = 0;
};

} // namespace Game::UI
