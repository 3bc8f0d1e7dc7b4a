#pragma once
// Serializer: between the editor's drawing and a level record. ConvertToMaster finds the rooms (cells joined by
// open sides), gives each marker to the room whose full cells it overlaps (the nearest cell's room when it overlaps
// several), writes rooms drawn wholly right of column 7
// or wholly above row 7 as decoys, and moves everything so the real rooms start at (0, 0) and the decoys at the
// corner of their quadrant (decoys on both sides of the play area stay where they are drawn); the same drawing
// always gives the same record. ConvertFromMaster draws a record at its own coordinates under a parent, a marker
// whose record puts it off its room on the room. Neither keeps anything.
// Misuse: holding the marker pointers past the frame they were collected in.
#include "data/grid/Coordinate.h"
#include "data/master/LevelMaster.h"
#include "editor/BlockCell.h"
#include "editor/BlockName.h"
#include "editor/GridLockCell.h"
#include "editor/Markers.h"
#include "editor/Prefabs.h"
#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"

#include <optional>
#include <vector>

namespace StageEdit {

// The markers of a drawing, each kind in the order of the root's children.
struct MarkerLists {
    std::vector<BlockName*> names;
    std::vector<BlockRotationAxis*> rotationAxes;
    std::vector<BlockLock*> locks;
    std::vector<BlockSecretName*> secretNames;
    std::vector<BlockBomb*> bombs;
    std::vector<BlockBox*> boxes;
    std::vector<GridLock*> gridLocks;

    // The markers among the direct children of root.
    static MarkerLists Collect(const Engine::Transform& root);
};

using CellList = std::vector<Engine::Ref<BlockCell>>;
using LockCellList = std::vector<Engine::Ref<GridLockCell>>;

class Serializer {
public:
    static constexpr int FakeBorderI = 8;
    static constexpr int FakeBorderJ = 8;

    Serializer() = delete;

    // None for a drawing without cells. Sorts both cell lists by (I, J) in place.
    static std::optional<Game::Master::LevelMaster> ConvertToMaster(CellList& blockCells, const MarkerLists& markers,
                                                                    LockCellList& gridLockCells);

    struct Drawing {
        CellList blockCells;
        LockCellList gridLockCells;
    };
    static Drawing ConvertFromMaster(const Game::Master::LevelMaster& levelMaster, const Prefabs& prefabs,
                                     Engine::Transform& parent);

    // The corner of the quadrant decoys whose smallest square is (fakeMinI, fakeMinJ) are measured from.
    static Game::Coordinate CalculateFakeBaseCoordinate(int fakeMinI, int fakeMinJ);
};

} // namespace StageEdit
