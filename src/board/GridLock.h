#pragma once
// GridLock: the counter of a locked area of the grid. It opens when enough blocks are fixed (Grid::UpdateLock).
#include "data/grid/Coordinate.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <functional>
#include <vector>

namespace Game {

class GridLock : public Engine::Component {
public:
    void Setup(std::vector<Coordinate> coordinates, int requiredUnlockCount);
    void SetCount(int count);

    const std::vector<Coordinate>& Coordinates() const { return _coordinates; }
    int RequiredUnlockCount() const { return _requiredUnlockCount; }
    int Num() const { return _num; }
    // Called with every new count, for the label that shows it.
    void SetCountView(std::function<void(int)> view) { _countView = std::move(view); }

private:
    std::vector<Coordinate> _coordinates;
    int _requiredUnlockCount = 0;
    int _num = 0;
    std::function<void(int)> _countView;
};

// GridLockCell: the outline of one locked cell; each quarter shows one of its four pieces, chosen by which
// neighbours belong to the same lock. Pieces are template children named "LeftUpFill", "LeftUpCorner",
// "LeftUpLeft", "LeftUpUp", "RightUp…", "LeftDown…", "RightDown…".
class GridLockCell : public Engine::Component {
public:
    void Setup(bool hasLeft, bool hasUp, bool hasRight, bool hasDown);
};

} // namespace Game
