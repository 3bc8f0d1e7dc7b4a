#pragma once
// StorageLoopScrollContentsProvider: feeds the storage dialog's recycling grid. It hands the list cells from a pool
// of StorageCell objects made by the cell factory, fills each with its entry and routes its take-out press to the
// one callback given to Setup.
// Contract: it registers itself as the list's source when created and clears that when destroyed. Setup fits the
// columns to the list's width and starts the list at the entry asked for.
// Misuse: destroying a cell the list shows (the list hands cells back through the provider).
#include "engine/canvas/lists/ObjectPool.h"
#include "engine/canvas/lists/RecyclingList.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "ui/house/StorageCell.h"

#include <functional>
#include <vector>

namespace Game::UI {

class StorageLoopScrollContentsProvider : public Engine::Component, public Engine::RecyclingListSource {
public:
    using CellFactory = std::function<StorageCell&(Engine::Transform& parent)>;

    StorageLoopScrollContentsProvider(Engine::RecyclingList& list, CellFactory makeCell);

    void Setup(std::function<void(int upgradeId)> onClick, int centerItemIndex,
               std::vector<StorageData> storageDataList);
    Engine::RecyclingList& List() const { return *_list; }

    Engine::GameObject& TakeCell(int index) override;
    void ReturnCell(Engine::GameObject& cell) override;
    void FillCell(Engine::GameObject& cell, int index) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int FitColumns() const;
    int HalfVisibleRows() const;

    Engine::Ref<Engine::RecyclingList> _list;
    CellFactory _makeCell;
    Engine::ObjectPool<Engine::GameObject> _pool;
    std::function<void(int)> _onClick;
    std::vector<StorageData> _storageDataList;
};

} // namespace Game::UI
