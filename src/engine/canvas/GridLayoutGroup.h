#pragma once
// GridLayoutGroup: children in cells of one size, filled row by row from the top-left, as many columns as fit
// (or a fixed number).
#include "engine/canvas/LayoutGroup.h"

#include <optional>

namespace Engine {

class GridLayoutGroup final : public LayoutGroup {
public:
    glm::vec2 CellSize() const { return _cellSize; }
    void SetCellSize(glm::vec2 size) { _cellSize = size; }
    glm::vec2 Spacing() const { return _spacing; }
    void SetSpacing(glm::vec2 spacing) { _spacing = spacing; }
    std::optional<int> Columns() const { return _columns; }
    void SetColumns(std::optional<int> columns) { _columns = columns; }

    void Arrange() override;

private:
    glm::vec2 _cellSize{100};
    glm::vec2 _spacing{0};
    std::optional<int> _columns;
};

} // namespace Engine
