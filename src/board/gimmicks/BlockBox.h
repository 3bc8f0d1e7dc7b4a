#pragma once
// BlockBox: the box a block hides in until enough blocks are fixed; it stands on the block's first 2x2 square.
#include "board/gimmicks/BlockCounter.h"
#include "data/grid/Coordinate.h"

namespace Game {

class BlockBox : public BlockCounter {
public:
    Coordinate LocalCoordinate() const { return _localCoordinate; }
    void SetLocalCoordinate(Coordinate coord) { _localCoordinate = coord; }

private:
    Coordinate _localCoordinate;
};

} // namespace Game
