#pragma once
// EditBlockGroup: the edit blocks of one house, the rooms bought for it and not placed, which wait in the floor
// plan's tray. Each room has at most one. A block shows, with its placeholder, exactly while no room of the house
// has its id; the group checks whenever the house's room count changes.
// Misuse: appending a second edit block for a room already in the group.
#include "data/master/HouseMasterJson.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "home/MyHouse.h"
#include "home/blocks/MyHouseBlock.h"

#include <vector>

namespace Game {

class EditBlockGroup : public Engine::Component {
public:
    void SetMyHouse(Game::MyHouse& myHouse) { _myHouse = myHouse; }
    Game::MyHouse* MyHouse() const { return _myHouse.Get(); }
    void AppendBlock(MyHouseBlock& block);
    bool HasBlock(int blockId) const;
    // The edit blocks still alive, in creation order.
    std::vector<MyHouseBlock*> Blocks() const;
    void Show();
    void Hide();
    void RefreshBlockActive();
    void RefreshBlockActiveIfNeed();

protected:
    void LateUpdate() override { RefreshBlockActiveIfNeed(); }

private:
    bool CheckHouse() const;

    std::vector<Engine::Ref<MyHouseBlock>> _blocks;
    Engine::Ref<Game::MyHouse> _myHouse;
    int _lastCheckedMyHouseBlockCount = -1;
};

} // namespace Game
