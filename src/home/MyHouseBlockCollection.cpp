#include "home/MyHouseBlockCollection.h"

#include <algorithm>

namespace Game {

std::vector<IBlockCell*> MyHouseBlockCollection::GetBlockCells(Coordinate coord) const {
    std::vector<IBlockCell*> cells;
    for (MyHouseBlock* block : Blocks())
        for (MyHouseBlockCell* cell : block->BlockCells())
            if (cell->Coordinate() == coord)
                cells.push_back(cell);
    return cells;
}

std::vector<MyHouseBlock*> MyHouseBlockCollection::Blocks() const {
    std::vector<MyHouseBlock*> blocks;
    for (const Engine::Ref<MyHouseBlock>& block : _blocks)
        if (block)
            blocks.push_back(block.Get());
    return blocks;
}

int MyHouseBlockCollection::Count() const { return static_cast<int>(Blocks().size()); }

void MyHouseBlockCollection::AppendBlock(MyHouseBlock& block) {
    block.Transform().SetParent(&Transform());
    _blocks.emplace_back(block);
}

void MyHouseBlockCollection::RemoveBlock(const MyHouseBlock& block) {
    std::erase_if(_blocks, [&](const Engine::Ref<MyHouseBlock>& b) { return b.Get() == &block || !b; });
}

bool MyHouseBlockCollection::ContainsBlock(const MyHouseBlock& block) const {
    return std::ranges::any_of(_blocks, [&](const Engine::Ref<MyHouseBlock>& b) { return b.Get() == &block; });
}

void MyHouseBlockCollection::ClearBlockColors() {
    for (MyHouseBlock* block : Blocks())
        for (MyHouseBlockCell* cell : block->BlockCells())
            cell->ResetError();
}

} // namespace Game
