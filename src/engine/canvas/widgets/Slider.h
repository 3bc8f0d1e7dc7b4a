#pragma once
// Slider: a value between a minimum and a maximum, set by pressing or dragging along its rectangle from the left.
// Its fill (optional) is stretched from the start to the value.
// Misuse: a slider outside any canvas (pointer positions cannot be converted, so it ignores them).
#include "engine/canvas/widgets/Selectable.h"
#include "engine/core/Event.h"

namespace Engine {

class RectTransform;

class Slider : public Selectable, public DragHandler {
public:
    float Value() const { return _value; }
    void SetValue(float value);
    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    void SetRange(float min, float max);
    float NormalizedValue() const;
    void SetNormalizedValue(float value) { SetValue(_min + (_max - _min) * value); }
    void SetFill(RectTransform* fill) { _fill = fill; }
    Event<float>& ValueChanged() { return _valueChanged; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override {}

protected:
    void OnEnable() override;

private:
    void FollowPointer(glm::vec2 screen);
    void Show();

    float _value = 0;
    float _min = 0;
    float _max = 1;
    Ref<RectTransform> _fill;
    Event<float> _valueChanged;
};

} // namespace Engine
