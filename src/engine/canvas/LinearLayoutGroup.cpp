/*
 * Sums the children's sizes along the axis, resizes the group to that sum if asked, then walks a
 * cursor along the children to place each one.
 */
#include "engine/canvas/LinearLayoutGroup.h"

#include "engine/canvas/RectTransform.h"

namespace Engine {

void LinearLayoutGroup::Arrange() {
    const std::vector<RectTransform*> children = Children();
    RectTransform& own = Own();
    const int along = _axis == LayoutAxis::Horizontal ? 0 : 1;
    const int across = 1 - along;
    const Engine::Padding& pad = Padding();
    const glm::vec2 inner = own.Size() - glm::vec2(pad.left + pad.right, pad.top + pad.bottom);
    // The empty case stands apart because size() - 1 is unsigned and would wrap round.
    const float gaps = _spacing * static_cast<float>(children.empty() ? 0 : children.size() - 1);

    std::vector<glm::vec2> sizes;
    float total = gaps;
    for (RectTransform* child : children) {
        const glm::vec2 size = child->Size();
        sizes.push_back(size);
        total += size[along];
    }
    if (FitContent()) {
        glm::vec2 delta = own.SizeDelta();
        // Size is the anchored span plus the delta, so content of 300 in an inner 250 adds 50
        // here. Apply must follow, since room below reads the new size.
        delta[along] += total - inner[along];
        own.SetSizeDelta(delta);
        own.Apply();
    }
    const glm::vec2 room = own.Size() - glm::vec2(pad.left + pad.right, pad.top + pad.bottom);
    const glm::vec2 alignment(Alignment().x, Alignment().y);
    // Content of 200 in a room of 300 at alignment 0.5 starts at 50.
    float cursor = alignment[along] * (room[along] - total);
    for (std::size_t i = 0; i < children.size(); ++i) {
        glm::vec2 topLeft;
        topLeft[along] = cursor;
        topLeft[across] = alignment[across] * (room[across] - sizes[i][across]);
        Place(*children[i], topLeft + glm::vec2(pad.left, pad.top), sizes[i]);
        cursor += sizes[i][along] + _spacing;
    }
}

} // namespace Engine
