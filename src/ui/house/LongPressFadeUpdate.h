#pragma once
// LongPressFadeUpdate: fades a canvas group out while the pointer is held on its element, linearly to nothing in
// FadeDuration of game time, and back after the release, each frame closing the share of the gap that the frame's
// time is of FadeDuration (all of it for a frame of FadeDuration or longer). The group is the one given, else the one
// on the same object; its alpha when the component starts is the one it comes back to.
// Misuse: putting it on an object whose button takes the presses (the event system tells only one of them).
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/events/PointerHandlers.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Game::UI {

class LongPressFadeUpdate : public Engine::Component,
                            public Engine::PointerDownHandler,
                            public Engine::PointerUpHandler {
public:
    static constexpr float FadeDuration = 0.1f;

    explicit LongPressFadeUpdate(Engine::Ref<Engine::CanvasGroup> targetCanvasGroup = {})
        : _targetCanvasGroup(targetCanvasGroup) {}

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Ref<Engine::CanvasGroup> _targetCanvasGroup;
    float _initialAlpha = 1;
    bool _isPressing = false;
    float _pressTime = 0;
};

} // namespace Game::UI
