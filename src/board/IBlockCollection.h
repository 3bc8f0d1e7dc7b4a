#pragma once
// IBlockCollection: the blocks that may stand on a grid. Only cells of fixed blocks carry a coordinate, so the
// cells found on a coordinate are those standing there: blocks in collection order, cells in block order.
#include "board/IBlockCell.h"

#include <vector>

namespace Game {

class IBlockCollection {
public:
    virtual ~IBlockCollection() = default;
    virtual std::vector<IBlockCell*> GetBlockCells(Coordinate coord) const = 0;
};

} // namespace Game
