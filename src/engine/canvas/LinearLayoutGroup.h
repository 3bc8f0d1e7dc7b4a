#pragma once
// LinearLayoutGroup: children in a row (Horizontal) or a column (Vertical), with spacing between them. With
// ControlSize on an axis the group sets the children's sizes there: across, to its full extent; along, shared
// out evenly (ForceExpand) or left as they are.
#include "engine/canvas/LayoutGroup.h"

namespace Engine {

enum class LayoutAxis { Horizontal, Vertical };

class LinearLayoutGroup : public LayoutGroup {
public:
    explicit LinearLayoutGroup(LayoutAxis axis = LayoutAxis::Vertical) : _axis(axis) {}

    LayoutAxis Axis() const { return _axis; }
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    bool ControlWidth() const { return _controlSize.x; }
    bool ControlHeight() const { return _controlSize.y; }
    void SetControlSize(bool width, bool height) { _controlSize = {width, height}; }
    bool ForceExpand() const { return _forceExpand; }
    void SetForceExpand(bool expand) { _forceExpand = expand; }

    void Arrange() override;

private:
    LayoutAxis _axis;
    float _spacing = 0;
    glm::bvec2 _controlSize{false};
    bool _forceExpand = false;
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
