/*
 * Keeps a toggle's value, its checkmark and its group in step. A click goes through SetIsOn to
 * Apply, which stores the value, lets the group switch the other members off and then raises
 * ValueChanged. Apply calls TurnedOn only when switching on, so switching the others off does not
 * loop back.
 */
#include "engine/canvas/widgets/Toggle.h"

#include "engine/canvas/widgets/ToggleGroup.h"

#include <algorithm>

namespace Engine {

void Toggle::SetIsOn(bool on) { Apply(on, true); }

void Toggle::Apply(bool on, bool notify) {
    if (_checkmark)
        _checkmark->SetActive(on);
    if (_isOn == on)
        return;
    _isOn = on;
    // The others switch off first, so their ValueChanged fires before this toggle's.
    if (on)
        if (ToggleGroup* group = _group.Get())
            group->TurnedOn(*this);
    if (notify)
        _valueChanged.Invoke(on);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = _group.Get())
        old->Remove(*this);
    _group = group;
    if (group) {
        group->Add(*this);
        // A toggle that joins while on wins over the member that was on.
        if (_isOn)
            group->TurnedOn(*this);
    }
}

void Toggle::SetCheckmark(Engine::GameObject* checkmark) {
    _checkmark = checkmark;
    if (checkmark)
        checkmark->SetActive(_isOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    if (_isOn && _group)
        return;
    SetIsOn(!_isOn);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* group = _group.Get())
        group->Remove(*this);
}

Toggle* ToggleGroup::Active() const {
    for (const Ref<Toggle>& toggle : _toggles)
        if (toggle && toggle->IsOn())
            return toggle.Get();
    return nullptr;
}

void ToggleGroup::Add(Toggle& toggle) {
    if (std::none_of(_toggles.begin(), _toggles.end(), [&](const Ref<Toggle>& t) { return t.Get() == &toggle; }))
        _toggles.emplace_back(toggle);
}

void ToggleGroup::Remove(Toggle& toggle) {
    std::erase_if(_toggles, [&](const Ref<Toggle>& t) { return !t || t.Get() == &toggle; });
}

void ToggleGroup::TurnedOn(Toggle& toggle) {
    // Iterates over a copy because SetIsOn raises ValueChanged, and a handler may add or remove
    // members.
    const std::vector<Ref<Toggle>> members = _toggles;
    for (const Ref<Toggle>& other : members)
        if (other && other.Get() != &toggle)
            other->SetIsOn(false);
}

} // namespace Engine
