/*
 * Works out columns and rows from the width inside the padding, optionally fits its own height to
 * them, then places each child by its index.
 */
#include "engine/canvas/GridLayoutGroup.h"

#include "engine/canvas/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void GridLayoutGroup::Arrange() {
    const std::vector<RectTransform*> children = Children();
    RectTransform& own = Own();
    const Engine::Padding& pad = Padding();
    const glm::vec2 inner = own.Size() - glm::vec2(pad.left + pad.right, pad.top + pad.bottom);
    const glm::vec2 step = _cellSize + _spacing;
    // The last column needs no spacing after it, so one spacing is added before dividing: 320 wide
    // with cells of 100 and spacing 10 gives 330 / 110 = 3.
    const int columns = std::max(1, _columns.value_or(static_cast<int>(std::floor((inner.x + _spacing.x) / step.x))));
    const int count = static_cast<int>(children.size());
    // Rounds up: 7 children in 3 columns take 3 rows.
    const int rows = (count + columns - 1) / columns;
    const glm::vec2 used(static_cast<float>(std::min(count, columns)) * step.x - _spacing.x,
                         static_cast<float>(rows) * step.y - _spacing.y);
    if (FitContent()) {
        own.SetSizeDelta({own.SizeDelta().x, own.SizeDelta().y + used.y - inner.y});
        // Applied at once because the room below is computed from the new size.
        own.Apply();
    }
    const glm::vec2 room = own.Size() - glm::vec2(pad.left + pad.right, pad.top + pad.bottom);
    const glm::vec2 start = glm::vec2(Alignment().x, Alignment().y) * glm::max(room - used, glm::vec2(0));
    for (int i = 0; i < count; ++i) {
        const glm::vec2 cell(static_cast<float>(i % columns), static_cast<float>(i / columns));
        Place(*children[static_cast<std::size_t>(i)], glm::vec2(pad.left, pad.top) + start + cell * step, _cellSize);
    }
}

} // namespace Engine
