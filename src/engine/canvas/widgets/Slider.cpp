#include "engine/canvas/widgets/Slider.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/GameObject.h"

#include <cmath>

namespace Engine {

float Slider::NormalizedValue() const { return _max > _min ? (_value - _min) / (_max - _min) : 0; }

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = std::max(min, max);
    SetValue(_value);
}

void Slider::SetValue(float value) {
    value = glm::clamp(value, _min, _max);
    if (_wholeNumbers)
        value = std::round(value);
    const bool changed = value != _value;
    _value = value;
    Show();
    if (changed)
        _valueChanged.Invoke(value);
}

void Slider::Show() {
    const int axis = _vertical ? 1 : 0;
    const float t = NormalizedValue();
    if (RectTransform* fill = _fill.Get()) {
        fill->SetAnchors(glm::vec2(0), glm::vec2(_vertical ? 1 : t, _vertical ? t : 1));
    }
    if (RectTransform* handle = _handle.Get()) {
        glm::vec2 anchor(0.5f);
        anchor[axis] = t;
        handle->SetAnchors(anchor, anchor);
    }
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
    const int axis = _vertical ? 1 : 0;
    const float span = rect->Size()[axis];
    if (span > 0)
        SetNormalizedValue(glm::clamp((local[axis] - rect->Rect().min[axis]) / span, 0.0f, 1.0f));
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    FollowPointer(event.position);
}

void Slider::OnBeginDrag(const PointerEvent& event) { FollowPointer(event.position); }
void Slider::OnDrag(const PointerEvent& event) { FollowPointer(event.position); }

} // namespace Engine
