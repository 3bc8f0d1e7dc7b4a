#pragma once
// GridLock: the counter of a locked area of the grid. It opens when enough blocks are fixed (Grid::UpdateLock).
#include "board/gimmicks/BlockCounter.h"
#include "data/grid/Coordinate.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Game {

class GridLock : public BlockCounter {
public:
    void Setup(std::vector<Coordinate> coordinates, int requiredUnlockCount);

    const std::vector<Coordinate>& Coordinates() const { return _coordinates; }
    int RequiredUnlockCount() const { return _requiredUnlockCount; }

private:
    std::vector<Coordinate> _coordinates;
    int _requiredUnlockCount = 0;
};

// GridLockCell: the outline of one locked cell; each quarter shows one of its four pieces, chosen by which
// neighbours belong to the same lock. Pieces are template children named "LeftUpFill", "LeftUpCorner",
// "LeftUpLeft", "LeftUpUp", "RightUp…", "LeftDown…", "RightDown…".
class GridLockCell : public Engine::Component {
public:
    void Setup(bool hasLeft, bool hasUp, bool hasRight, bool hasDown);
};

} // namespace Game
