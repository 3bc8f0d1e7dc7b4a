#pragma once
// LinearLayoutGroup: children in a row (Horizontal) or a column (Vertical), at their own sizes, with spacing
// between them.
#include "engine/canvas/LayoutGroup.h"

namespace Engine {

enum class LayoutAxis { Horizontal, Vertical };

class LinearLayoutGroup : public LayoutGroup {
public:
    explicit LinearLayoutGroup(LayoutAxis axis = LayoutAxis::Vertical) : _axis(axis) {}

    LayoutAxis Axis() const { return _axis; }
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }

    void Arrange() override;

private:
    LayoutAxis _axis;
    float _spacing = 0;
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(LayoutAxis::Horizontal) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(LayoutAxis::Vertical) {}
};

} // namespace Engine
