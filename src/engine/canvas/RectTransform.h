#pragma once
// RectTransform: places a UI object in its parent's rectangle by anchors, pivot, size and anchored position, and
// drives the object's local position from them. All values are in canvas units.
// Anchors are fractions of the parent's rectangle; where the two anchors differ, the object stretches with its
// parent and SizeDelta is what it adds to the anchored span. The canvas applies rectangles as it draws, and
// Apply() does it at once for code that needs positions the same frame.
// Misuse: moving the Transform's local x and y directly (the next Apply overwrites them).
#include "engine/canvas/Rect.h"
#include "engine/scene/Component.h"

#include <array>
#include <glm/glm.hpp>

namespace Engine {

// Where a rectangle sits in its parent, pure arithmetic: pivot point relative to the parent's pivot, and own rect.
struct RectPlacement {
    glm::vec2 localPosition{0};
    Rect rect; // relative to the object's own pivot
};
RectPlacement PlaceRect(const Rect& parentRect, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                        glm::vec2 sizeDelta, glm::vec2 anchoredPosition);

class RectTransform final : public Component {
public:
    glm::vec2 AnchorMin() const { return _anchorMin; }
    glm::vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(glm::vec2 min, glm::vec2 max) { _anchorMin = min, _anchorMax = max; }
    glm::vec2 Pivot() const { return _pivot; }
    void SetPivot(glm::vec2 value) { _pivot = value; }
    glm::vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(glm::vec2 value) { _sizeDelta = value; }
    glm::vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(glm::vec2 value) { _anchoredPosition = value; }
    // Stretches over the whole parent, less the insets.
    void Stretch(glm::vec4 insets = glm::vec4(0)); // left, bottom, right, top

    // The rectangle in the object's own space, as of the last Apply.
    const Engine::Rect& Rect() const { return _rect; }
    glm::vec2 Size() const { return _rect.size; }
    // The parent's RectTransform, or none for a root, whose rectangle is its size around its pivot.
    const RectTransform* ParentRect() const;

    // Places this object from its parent's rectangle now.
    void Apply();
    // Places this object and every active descendant now.
    void ApplyTree();

    // Four corners of the rectangle in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> WorldCorners() const;

private:
    glm::vec2 _anchorMin{0.5f};
    glm::vec2 _anchorMax{0.5f};
    glm::vec2 _pivot{0.5f};
    glm::vec2 _sizeDelta{100};
    glm::vec2 _anchoredPosition{0};
    Engine::Rect _rect{glm::vec2(-50), glm::vec2(100)};
};

} // namespace Engine
