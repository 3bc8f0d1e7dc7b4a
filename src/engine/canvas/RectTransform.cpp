/*
 * Turns anchors, pivot, size delta and anchored position into a rectangle around the object's
 * pivot and a local position in its parent. The setters only store values; Apply does the
 * arithmetic from the parent's stored rectangle. A parent must therefore be applied before its
 * children, an order ApplyTree keeps by working downwards.
 */
#include "engine/canvas/RectTransform.h"

#include "engine/scene/GameObject.h"

namespace Engine {

RectPlacement PlaceRect(const Rect& parentRect, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                        glm::vec2 sizeDelta, glm::vec2 anchoredPosition) {
    const glm::vec2 low = parentRect.min + parentRect.size * anchorMin;
    const glm::vec2 high = parentRect.min + parentRect.size * anchorMax;
    // On one axis, a parent from -100 to 100 with anchors 0 and 1, size delta -20 and pivot 0.5
    // gives size 180, position 0 and an own rectangle starting at -90.
    const glm::vec2 size = high - low + sizeDelta;
    const glm::vec2 localPosition = low + (high - low) * pivot + anchoredPosition;
    return {localPosition, Rect{-size * pivot, size}};
}

void RectTransform::Stretch(glm::vec4 insets) {
    _anchorMin = {0, 0};
    _anchorMax = {1, 1};
    _pivot = {0.5f, 0.5f};
    // Left 10 and right 30 give a delta of -40 and a shift of -10: in a parent spanning 0 to 200
    // the result spans 10 to 170.
    _sizeDelta = {-(insets.x + insets.z), -(insets.y + insets.w)};
    _anchoredPosition = {(insets.x - insets.z) / 2, (insets.y - insets.w) / 2};
}

const RectTransform* RectTransform::ParentRect() const {
    const Engine::Transform* parent = GameObject().Transform().Parent();
    return parent ? parent->GameObject().GetComponent<RectTransform>() : nullptr;
}

void RectTransform::Apply() {
    const RectTransform* parent = ParentRect();
    if (!parent) {
        // A root's rectangle is its own size around its pivot.
        _rect = {-_sizeDelta * _pivot, _sizeDelta};
        return;
    }
    const RectPlacement placement =
        PlaceRect(parent->Rect(), _anchorMin, _anchorMax, _pivot, _sizeDelta, _anchoredPosition);
    _rect = placement.rect;
    Engine::Transform& transform = GameObject().Transform();
    const glm::vec3 current = transform.LocalPosition();
    // Only x and y are driven; z keeps what the transform already holds.
    const glm::vec3 wanted(placement.localPosition, current.z);
    if (current != wanted)
        transform.SetLocalPosition(wanted);
}

// An inactive child, or one without a RectTransform, ends the descent, so nothing beneath it is
// updated.
void RectTransform::ApplyTree() {
    Apply();
    for (Engine::Transform* child : GameObject().Transform().Children())
        if (child->GameObject().ActiveSelf())
            if (auto* rect = child->GameObject().GetComponent<RectTransform>())
                rect->ApplyTree();
}

// Uses the rectangle of the last Apply, so values set since then do not show here.
std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
    const Engine::Transform& transform = GameObject().Transform();
    const glm::vec2 low = _rect.min;
    const glm::vec2 high = _rect.Max();
    return {transform.TransformPoint({low.x, low.y, 0}), transform.TransformPoint({low.x, high.y, 0}),
            transform.TransformPoint({high.x, high.y, 0}), transform.TransformPoint({high.x, low.y, 0})};
}

} // namespace Engine
