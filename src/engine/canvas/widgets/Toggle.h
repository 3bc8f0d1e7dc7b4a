#pragma once
// Toggle: an on/off selectable. A click flips it; in a group, turning one on turns the others off, and the group
// may forbid turning the last one off. Its checkmark object is shown while it is on. ValueChanged fires on every
// change of value, by pointer, by code or by its group, and not when the value is set to what it already is.
// Misuse: showing the checkmark by hand (the toggle sets it from its value).
#include "engine/canvas/widgets/Selectable.h"
#include "engine/core/Event.h"

namespace Engine {

class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler {
public:
    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);
    // Sets the value without raising ValueChanged (restoring saved state).
    Event<bool>& ValueChanged() { return _valueChanged; }

    ToggleGroup* Group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* group);
    Engine::GameObject* Checkmark() const { return _checkmark.Get(); }
    void SetCheckmark(Engine::GameObject* checkmark);

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Apply(bool on, bool notify);

    bool _isOn = false;
    Ref<ToggleGroup> _group;
    Ref<Engine::GameObject> _checkmark;
    Event<bool> _valueChanged;
};

} // namespace Engine
