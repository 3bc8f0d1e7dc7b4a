#pragma once
// LayoutGroup: places the active children of its object in a row, a column or a grid. The canvas arranges a
// group each time it draws; Rebuild() arranges it at once, for code that reads positions the same frame.
// Children are anchored to the group's top-left corner and keep their own sizes unless the group sets them.
// Misuse: anchoring or moving a child of a group by hand (the next arrangement overwrites it).
#include "engine/scene/Component.h"

#include <glm/glm.hpp>
#include <vector>

namespace Engine {

class RectTransform;

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

// Where the children sit in spare room: fractions from the left and from the top (0 left/top, 1 right/bottom).
struct ChildAlignment {
    float x = 0;
    float y = 0;
};

class LayoutGroup : public Component {
public:
    const Engine::Padding& Padding() const { return _padding; }
    void SetPadding(Engine::Padding padding) { _padding = padding; }
    ChildAlignment Alignment() const { return _alignment; }
    void SetAlignment(ChildAlignment alignment) { _alignment = alignment; }
    // Grows or shrinks the group's own rectangle along its main axis to hold its children (lists in scroll views).
    bool FitContent() const { return _fitContent; }
    void SetFitContent(bool fit) { _fitContent = fit; }

    // Places the children now; Rebuild also applies the rectangles below, so their positions read true at once.
    virtual void Arrange() = 0;
    void Rebuild();

protected:
    std::vector<RectTransform*> Children() const;
    RectTransform& Own() const;
    // Puts a child's top-left corner at a point measured from the group's top-left corner, x right and y down.
    static void Place(RectTransform& child, glm::vec2 topLeft, glm::vec2 size);

private:
    Engine::Padding _padding;
    ChildAlignment _alignment;
    bool _fitContent = false;
};

} // namespace Engine
