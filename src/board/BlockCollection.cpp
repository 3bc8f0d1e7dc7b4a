/*
 * Answers which blocks and cells stand where by scanning its list of blocks at each call, so no
 * index has to be kept in step when cells move. The list holds plain pointers, and a block must
 * outlive its place in it.
 */
#include "board/BlockCollection.h"

#include "board/BlockControlHelper.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace Game {

std::vector<IBlockCell*> BlockCollection::GetBlockCells(Coordinate coord) const {
    std::vector<IBlockCell*> found;
    for (const Block* block : _blocks)
        for (BlockCell* cell : block->BlockCells())
            if (cell->Coordinate() == coord)
                found.push_back(cell);
    return found;
}

std::vector<Block*> BlockCollection::GetBlocksFromCells(const std::vector<IBlockCell*>& blockCells) const {
    std::vector<Block*> found;
    for (Block* block : _blocks) {
        const auto& own = block->IBlockCells();
        const bool owns = std::any_of(blockCells.begin(), blockCells.end(), [&](const IBlockCell* cell) {
            return std::find(own.begin(), own.end(), cell) != own.end();
        });
        if (owns)
            found.push_back(block);
    }
    return found;
}

std::vector<Block*> BlockCollection::GetConflictedBlocksAfterRotation(Block& block, int rotationCount, const Grid& grid,
                                                                      bool noDoorMode) {
    const auto cells =
        BlockControlHelper::GetConflictedCellsAfterRotation(block, rotationCount, grid, *this, noDoorMode);
    std::vector<Block*> others = GetBlocksFromCells(cells);
    // The block's own cells may be among those found, and a block is no conflict to itself.
    std::erase(others, &block);
    return others;
}

void BlockCollection::AppendBlock(Block& block) {
    block.Transform().SetParent(&Transform(), true);
    _blocks.push_back(&block);
}

// Resets the bodies of the shown pieces only; outlines and floors keep their colours.
void BlockCollection::ClearBlockColors() {
    for (Block* block : _blocks)
        for (BlockCell* cell : block->BlockCells())
            cell->ResetError();
}

} // namespace Game
