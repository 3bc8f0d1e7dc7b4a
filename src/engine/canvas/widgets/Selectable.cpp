/*
 * Turns pointer events and interactability into one selection state and shows it as a tint on a
 * graphic. Each pointer handler records a flag and calls RefreshState, which passes a state to
 * DoStateTransition only when it differs from the last one shown. A colour transition starts a
 * fade through FadeTint, and Update advances the fades frame by frame.
 */
#include "engine/canvas/widgets/Selectable.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace Engine {

glm::vec4 ColorBlock::For(SelectionState state) const {
    switch (state) {
    case SelectionState::Normal:
        return normal;
    case SelectionState::Highlighted:
        return highlighted;
    case SelectionState::Pressed:
        return pressed;
    case SelectionState::Selected:
        return selected;
    case SelectionState::Disabled:
        return disabled;
    }
    return normal;
}

void Selectable::Awake() {
    if (!_targetGraphic)
        _targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { RefreshState(true); }

void Selectable::OnDisable() {
    _pressed = _hovered = false;
    // With _shown empty, the refresh in OnEnable always counts as a change.
    _shown.reset();
    _fades.clear();
}

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (IsActiveAndEnabled())
        RefreshState(false);
}

bool Selectable::IsInteractable() const {
    if (!_interactable)
        return false;
    // Starts at this object itself, so a group beside the widget counts too.
    for (const Engine::Transform* t = &GameObject().Transform(); t; t = t->Parent()) {
        for (const CanvasGroup* group : t->GameObject().GetComponents<CanvasGroup>())
            if (group->Enabled() && !group->Interactable())
                return false;
    }
    return true;
}

SelectionState Selectable::CurrentState() const {
    if (!IsInteractable())
        return SelectionState::Disabled;
    // Pressed wins over hovered, so a widget held down keeps its pressed look when the pointer
    // leaves it.
    if (_pressed)
        return SelectionState::Pressed;
    if (_hovered)
        return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::RefreshState(bool instant) {
    const SelectionState state = CurrentState();
    if (_shown == state)
        return;
    _shown = state;
    DoStateTransition(state, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    // The graphic may have been added after the widget.
    if (!_targetGraphic)
        _targetGraphic = GetComponent<Graphic>();
    if (_transition != Engine::Transition::ColorTint || !_targetGraphic)
        return;
    FadeTint(*_targetGraphic, _colors.For(state) * _colors.colorMultiplier, instant ? 0 : _colors.fadeDuration);
}

void Selectable::FadeTint(Graphic& graphic, glm::vec4 tint, float duration) {
    // A new fade replaces a running one on the same graphic; two would both write its tint each
    // frame.
    std::erase_if(_fades, [&](const Fade& fade) { return fade.graphic.Get() == &graphic; });
    if (duration <= 0) {
        graphic.SetTint(tint);
        return;
    }
    // Starts from the tint the graphic has now, so a fade cut off halfway carries on without a
    // jump.
    _fades.push_back({Ref<Graphic>(graphic), graphic.Tint(), tint, duration, 0});
}

void Selectable::Update() {
    // Canvas groups can change without telling anyone, so the state is checked each frame.
    RefreshState(false);
    for (Fade& fade : _fades) {
        fade.elapsed += Time::UnscaledDeltaTime();
        // Halfway through a 0.1 s fade, a component going from 1 to 0.78 gets 0.89; min stops a
        // long frame from overshooting. The duration is above 0 here because FadeTint applies the
        // others at once.
        if (Graphic* graphic = fade.graphic.Get())
            graphic->SetTint(glm::mix(fade.from, fade.to, std::min(1.0f, fade.elapsed / fade.duration)));
    }
    std::erase_if(_fades, [](const Fade& fade) { return !fade.graphic || fade.elapsed >= fade.duration; });
}

void Selectable::OnPointerDown(const PointerEvent&) {
    _pressed = true;
    RefreshState(false);
}

void Selectable::OnPointerUp(const PointerEvent&) {
    _pressed = false;
    RefreshState(false);
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    _hovered = true;
    RefreshState(false);
}

void Selectable::OnPointerExit(const PointerEvent&) {
    _hovered = false;
    RefreshState(false);
}

} // namespace Engine
