#pragma once
// RecyclingList: a scroll view's content with many items but cells only for those in sight. As the content
// scrolls, cells that leave the viewport go back to the source and cells for the items coming in are asked
// for and filled. Items are laid out in rows of a fixed number of columns, from the top. Put it on the ScrollRect's
// object; it sizes the content itself. Misuse: destroying a cell the list still shows (hand it back through the source
// instead).
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <glm/glm.hpp>
#include <map>

namespace Engine {

class RectTransform;
class ScrollRect;

// What the list's owner provides: cell objects, and the data of each slot.
class RecyclingListSource {
public:
    virtual ~RecyclingListSource() = default;
    virtual Engine::GameObject& TakeCell(int index) = 0;
    virtual void ReturnCell(Engine::GameObject& cell) = 0;
    virtual void FillCell(Engine::GameObject& cell, int index) = 0;
};

class RecyclingList final : public Component {
public:
    // The source must outlive the list or be cleared with SetSource(nullptr) first.
    void SetSource(RecyclingListSource* source) { _source = source; }
    glm::vec2 CellSize() const { return _cellSize; }
    void SetCellSize(glm::vec2 size) { _cellSize = size; }
    glm::vec2 Spacing() const { return _spacing; }
    void SetSpacing(glm::vec2 spacing) { _spacing = spacing; }
    int Columns() const { return _columns; }
    void SetColumns(int columns) { _columns = std::max(1, columns); }

    // Sets how many items there are and fills every visible cell again, scrolled so the item is first in view.
    void Refill(int itemCount, int firstIndex = 0);
    // Items with a cell now, and their cells.
    const std::map<int, Ref<Engine::GameObject>>& Cells() const { return _cells; }

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    ScrollRect* Scroll() const;
    void SizeContent();
    std::pair<int, int> VisibleRange() const;
    void Recycle();
    void Place(Engine::GameObject& cell, int index);

    RecyclingListSource* _source = nullptr;
    glm::vec2 _cellSize{100};
    glm::vec2 _spacing{0};
    int _columns = 1;
    int _itemCount = 0;
    std::map<int, Ref<Engine::GameObject>> _cells;
};

} // namespace Engine
