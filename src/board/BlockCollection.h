#pragma once
// BlockCollection: every block of a stage, real blocks first, then decoys; the parent of their objects.
#include "board/Block.h"
#include "board/IBlockCollection.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Game {

class BlockCollection : public Engine::Component, public IBlockCollection {
public:
    const std::vector<Block*>& Blocks() const { return _blocks; }
    std::vector<IBlockCell*> GetBlockCells(Coordinate coord) const override;
    // The blocks, in collection order, that own one of the cells.
    std::vector<Block*> GetBlocksFromCells(const std::vector<IBlockCell*>& blockCells) const;
    // The other blocks the block would collide with after rotationCount quarter turns, each once, in order.
    std::vector<Block*> GetConflictedBlocksAfterRotation(Block& block, int rotationCount, const Grid& grid,
                                                         bool noDoorMode);
    void AppendBlock(Block& block);
    void ClearBlockColors();

private:
    std::vector<Block*> _blocks;
};

} // namespace Game
