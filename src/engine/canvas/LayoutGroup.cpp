/*
 * Supplies what a concrete group's Arrange builds on: the active children at their current sizes,
 * and a way to pin each one by its top-left corner.
 */
#include "engine/canvas/LayoutGroup.h"

#include "engine/canvas/RectTransform.h"
#include "engine/scene/GameObject.h"

namespace Engine {

void LayoutGroup::Rebuild() {
    // Arrange reads this rectangle's size, so it has to be current first. Place only stores
    // values, and ApplyTree then turns them into rectangles and positions.
    Own().Apply();
    Arrange();
    Own().ApplyTree();
}

std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> children;
    for (Engine::Transform* child : GameObject().Transform().Children())
        if (child->GameObject().ActiveSelf())
            if (auto* rect = child->GameObject().GetComponent<RectTransform>()) {
                rect->Apply(); // sizes as they stand now, not as last drawn
                children.push_back(rect);
            }
    return children;
}

RectTransform& LayoutGroup::Own() const {
    auto* rect = GetComponent<RectTransform>();
    if (!rect)
        throw std::logic_error("layout group without a RectTransform: " + GameObject().Name());
    return *rect;
}

void LayoutGroup::Place(RectTransform& child, glm::vec2 topLeft, glm::vec2 size) {
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta(size);
    const glm::vec2 pivot = child.Pivot();
    // The anchored position is the pivot's, y up from the parent's top-left: topLeft (10, 20),
    // size (100, 40), pivot 0.5 gives (60, -40).
    child.SetAnchoredPosition({topLeft.x + size.x * pivot.x, -topLeft.y - size.y * (1 - pivot.y)});
}

} // namespace Engine
