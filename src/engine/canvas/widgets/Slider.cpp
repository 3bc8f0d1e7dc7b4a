/*
 * Keeps a value clamped to its range and the fill stretched to match, whether the value comes from
 * code or from the pointer. Press and drag both go through FollowPointer, which ends in SetValue
 * like every other change.
 */
#include "engine/canvas/widgets/Slider.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/GameObject.h"

namespace Engine {

float Slider::NormalizedValue() const { return _max > _min ? (_value - _min) / (_max - _min) : 0; }

void Slider::SetRange(float min, float max) {
    _min = min;
    // A maximum below the minimum is raised to it, so (5, 2) becomes the empty range 5 to 5.
    _max = std::max(min, max);
    SetValue(_value);
}

void Slider::SetValue(float value) {
    value = glm::clamp(value, _min, _max);
    const bool changed = value != _value;
    _value = value;
    // Runs even when the value is unchanged, because SetRange may have moved its place within the
    // range.
    Show();
    if (changed)
        _valueChanged.Invoke(value);
}

void Slider::Show() {
    if (RectTransform* fill = _fill.Get())
        fill->SetAnchors(glm::vec2(0), glm::vec2(NormalizedValue(), 1));
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    Show();
}

void Slider::FollowPointer(glm::vec2 screen) {
    if (!IsInteractable())
        return;
    const auto* rect = GetComponent<RectTransform>();
    const Canvas* canvas = GameObject().GetComponentInParent<Canvas>();
    if (!rect || !canvas)
        return;
    const glm::vec2 local = canvas->ScreenToLocal(*rect, screen);
    const float span = rect->Size().x;
    // With a left edge at -100 and a span of 200, a local x of 50 gives 0.75.
    if (span > 0)
        SetNormalizedValue(glm::clamp((local.x - rect->Rect().min.x) / span, 0.0f, 1.0f));
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    FollowPointer(event.position);
}

void Slider::OnBeginDrag(const PointerEvent& event) { FollowPointer(event.position); }
void Slider::OnDrag(const PointerEvent& event) { FollowPointer(event.position); }

} // namespace Engine
