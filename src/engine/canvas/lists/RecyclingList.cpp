#include "engine/canvas/lists/RecyclingList.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/widgets/ScrollRect.h"

#include <cmath>

namespace Engine {

namespace {

// Along is the scrolling axis; across holds the columns.
int AlongAxis(bool horizontal) { return horizontal ? 0 : 1; }

} // namespace

ScrollRect* RecyclingList::Scroll() const { return GetComponent<ScrollRect>(); }

void RecyclingList::SizeContent() {
    ScrollRect* scroll = Scroll();
    RectTransform* content = scroll ? scroll->Content() : nullptr;
    if (!content)
        return;
    const int along = AlongAxis(_horizontal);
    const int lines = (_itemCount + _columns - 1) / _columns;
    const float length =
        lines > 0 ? static_cast<float>(lines) * (_cellSize[along] + _spacing[along]) - _spacing[along] : 0;
    if (_horizontal) {
        content->SetAnchors({0, 0}, {0, 1});
        content->SetPivot({0, 0.5f});
        content->SetSizeDelta({length, 0});
    } else {
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, length});
    }
    content->Apply();
}

std::pair<int, int> RecyclingList::VisibleRange() const {
    const ScrollRect* scroll = Scroll();
    const RectTransform* content = scroll ? scroll->Content() : nullptr;
    const auto* view = GetComponent<RectTransform>();
    if (!content || !view || _itemCount == 0)
        return {0, 0};
    const int along = AlongAxis(_horizontal);
    const float offset = _horizontal ? -content->AnchoredPosition().x : content->AnchoredPosition().y;
    const float step = _cellSize[along] + _spacing[along];
    const int firstLine = std::max(0, static_cast<int>(std::floor(offset / step)));
    const int lastLine = static_cast<int>(std::floor((offset + view->Size()[along]) / step));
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
    const glm::vec2 grid = _horizontal ? glm::vec2(line, slot) : glm::vec2(slot, line);
    rect->SetAnchoredPosition({grid.x * step.x + _cellSize.x / 2, -(grid.y * step.y + _cellSize.y / 2)});
    rect->Apply();
}

void RecyclingList::Recycle() {
    ScrollRect* scroll = Scroll();
    if (!_source || !scroll || !scroll->Content())
        return;
    const auto [first, end] = VisibleRange();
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
        Place(cell, index);
        _source->FillCell(cell, index);
        _cells.emplace(index, Ref<Engine::GameObject>(cell));
    }
}

void RecyclingList::Refill(int itemCount, int firstIndex) {
    _itemCount = std::max(0, itemCount);
    if (_source)
        for (auto& [index, cell] : _cells)
            if (cell)
                _source->ReturnCell(*cell);
    _cells.clear();
    if (auto* view = GetComponent<RectTransform>())
        view->Apply(); // the viewport as it stands now, not as last drawn
    SizeContent();
    if (ScrollRect* scroll = Scroll(); scroll && scroll->Content()) {
        const int along = AlongAxis(_horizontal);
        const float step = _cellSize[along] + _spacing[along];
        const int row = std::clamp(firstIndex, 0, std::max(0, _itemCount - 1)) / _columns;
        const float offset = static_cast<float>(row) * step;
        RectTransform* content = scroll->Content();
        content->SetAnchoredPosition(_horizontal ? glm::vec2(-offset, 0) : glm::vec2(0, offset));
        // The scroll view keeps the content within its edges.
        scroll->SetNormalizedPosition(scroll->NormalizedPosition());
        scroll->StopMovement();
    }
    Recycle();
}

void RecyclingList::RefreshCells() {
    if (!_source)
        return;
    for (auto& [index, cell] : _cells)
        if (cell)
            _source->FillCell(*cell, index);
}

void RecyclingList::LateUpdate() { Recycle(); }

void RecyclingList::OnDestroy() { _cells.clear(); }

} // namespace Engine
