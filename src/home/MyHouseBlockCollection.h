#pragma once
// MyHouseBlockCollection: the room blocks placed in one house, children of its object, in order of appending.
// The placement rules ask it which cells stand on a coordinate; a dragged block's cells have none.
#include "board/IBlockCollection.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "home/blocks/MyHouseBlock.h"

#include <vector>

namespace Game {

class MyHouseBlockCollection : public Engine::Component, public IBlockCollection {
public:
    std::vector<IBlockCell*> GetBlockCells(Coordinate coord) const override;

    // The blocks still alive, in order.
    std::vector<MyHouseBlock*> Blocks() const;
    int Count() const;
    void AppendBlock(MyHouseBlock& block);
    void RemoveBlock(const MyHouseBlock& block);
    bool ContainsBlock(const MyHouseBlock& block) const;
    // House cells have no error colouring; kept so that the house drag reads like the stage's.
    void ClearBlockColors();

private:
    std::vector<Engine::Ref<MyHouseBlock>> _blocks;
};

} // namespace Game
