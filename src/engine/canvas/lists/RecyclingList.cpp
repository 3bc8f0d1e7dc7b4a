/*
 * Keeps cells only for the rows of a scroll view that are in sight, tracking them by item index in
 * _cells. Refill returns all cells, sizes and scrolls the content, and then calls Recycle, which
 * LateUpdate repeats each frame to follow the scrolling. The setters for cell size, spacing and
 * columns only store values, so call Refill after changing them to resize the content and place
 * existing cells again.
 */
#include "engine/canvas/lists/RecyclingList.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/widgets/ScrollRect.h"

#include <cmath>

namespace Engine {

ScrollRect* RecyclingList::Scroll() const { return GetComponent<ScrollRect>(); }

void RecyclingList::SizeContent() {
    ScrollRect* scroll = Scroll();
    RectTransform* content = scroll ? scroll->Content() : nullptr;
    if (!content)
        return;
    // Rounds up to whole rows: 10 items in 3 columns make 4. With cells 100 high and spacing 10
    // the length is 4 * 110 - 10 = 430, as no gap follows the last row.
    const int lines = (_itemCount + _columns - 1) / _columns;
    const float length = lines > 0 ? static_cast<float>(lines) * (_cellSize.y + _spacing.y) - _spacing.y : 0;
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, length});
    content->Apply();
}

// Returns a half-open range of items covering whole rows. With that layout, a 300 high view and
// offset 130, rows 1 to 3 show, giving items 3 up to but not including 10. An offset above the top
// is held at row 0.
std::pair<int, int> RecyclingList::VisibleRange() const {
    const ScrollRect* scroll = Scroll();
    const RectTransform* content = scroll ? scroll->Content() : nullptr;
    const auto* view = GetComponent<RectTransform>();
    if (!content || !view || _itemCount == 0)
        return {0, 0};
    const float offset = content->AnchoredPosition().y;
    const float step = _cellSize.y + _spacing.y;
    const int firstLine = std::max(0, static_cast<int>(std::floor(offset / step)));
    const int lastLine = static_cast<int>(std::floor((offset + view->Size().y) / step));
    return {std::min(_itemCount, firstLine * _columns), std::min(_itemCount, (lastLine + 1) * _columns)};
}

void RecyclingList::Place(Engine::GameObject& cell, int index) {
    auto* rect = cell.GetComponent<RectTransform>();
    if (!rect)
        return;
    const int line = index / _columns;
    const int slot = index % _columns;
    const glm::vec2 step = _cellSize + _spacing;
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(_cellSize);
    // Measures to the cell's centre, to match the pivot, with y negative going down. Item 4 of 3
    // columns, with 100 unit cells and spacing 10, lands at (160, -160).
    rect->SetAnchoredPosition(
        {static_cast<float>(slot) * step.x + _cellSize.x / 2, -(static_cast<float>(line) * step.y + _cellSize.y / 2)});
    rect->Apply();
}

void RecyclingList::Recycle() {
    ScrollRect* scroll = Scroll();
    if (!_source || !scroll || !scroll->Content())
        return;
    const auto [first, end] = VisibleRange();
    // Cells go back before new ones are taken, so the source can reuse them in the same pass. An
    // entry whose cell was destroyed is dropped too, and is made again below if still in range.
    for (auto it = _cells.begin(); it != _cells.end();) {
        if (it->first >= first && it->first < end && it->second) {
            ++it;
            continue;
        }
        if (Engine::GameObject* cell = it->second.Get())
            _source->ReturnCell(*cell);
        it = _cells.erase(it);
    }
    for (int index = first; index < end; ++index) {
        if (_cells.contains(index))
            continue;
        Engine::GameObject& cell = _source->TakeCell(index);
        if (cell.Transform().Parent() != &scroll->Content()->Transform())
            cell.Transform().SetParent(&scroll->Content()->Transform(), false);
        // Placed before FillCell, so the source fills a cell that already has its final size.
        Place(cell, index);
        _source->FillCell(cell, index);
        _cells.emplace(index, Ref<Engine::GameObject>(cell));
    }
}

void RecyclingList::Refill(int itemCount, int firstIndex) {
    _itemCount = std::max(0, itemCount);
    // Cells still in sight are returned as well, so that each is filled again with the new data.
    if (_source)
        for (auto& [index, cell] : _cells)
            if (cell)
                _source->ReturnCell(*cell);
    _cells.clear();
    if (auto* view = GetComponent<RectTransform>())
        view->Apply(); // the viewport as it stands now, not as last drawn
    SizeContent();
    if (ScrollRect* scroll = Scroll(); scroll && scroll->Content()) {
        const float step = _cellSize.y + _spacing.y;
        // The inner max keeps the clamp's upper bound from falling below 0 when the list is empty.
        const int row = std::clamp(firstIndex, 0, std::max(0, _itemCount - 1)) / _columns;
        const float offset = static_cast<float>(row) * step;
        RectTransform* content = scroll->Content();
        content->SetAnchoredPosition({0, offset});
        // The scroll view keeps the content within its edges.
        scroll->SetNormalizedPosition(scroll->NormalizedPosition());
        scroll->StopMovement();
    }
    // Fills the view now instead of waiting for LateUpdate.
    Recycle();
}

void RecyclingList::LateUpdate() { Recycle(); }

// Only forgets the cells; ReturnCell is not called.
void RecyclingList::OnDestroy() { _cells.clear(); }

} // namespace Engine
