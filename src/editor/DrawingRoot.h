#pragma once
// DrawingRoot: what the drawing mode and the name editor share: their object is the root of a drawing (cells,
// markers and lock cells as its direct children, at world positions since the root stands at the origin), which
// they turn into a record and rebuild from one.
#include "data/master/LevelMaster.h"
#include "editor/Prefabs.h"
#include "editor/Serializer.h"
#include "engine/scene/Component.h"

#include <optional>

namespace StageEdit {

class DrawingRoot : public Engine::Component {
public:
    explicit DrawingRoot(Prefabs prefabs = {}) : _prefabs(std::move(prefabs)) {}

    // Empties the drawing at once: the children leave the root now and are destroyed at the end of the frame.
    void Clear();
    // None when there are no cells.
    std::optional<Game::Master::LevelMaster> ConvertToMaster();
    // Clears, then draws the record at its own coordinates; none leaves the drawing empty.
    void ConvertFromMaster(const std::optional<Game::Master::LevelMaster>& levelMaster);

    const CellList& BlockCells() const { return _blockCells; }
    const Prefabs& Templates() const { return _prefabs; }

protected:
    Prefabs _prefabs;
    CellList _blockCells;
    LockCellList _gridLockCells;
};

} // namespace StageEdit
