#pragma once
// MyHouse: one house: its number, its 9 x 8 grid, its weeds and its placed rooms. As the play field of the pointer
// input it lets the player drag rooms on its grid under the same placement rules as puzzle blocks; a drop snaps
// to the last valid spot the drag passed, and a drop with none sends the room back to the tray.
// Contract: one drag at a time; a drag ends with OnBlockMoveEnd or OnBlockMoveCanceled, and both forget its
// judgement and colours, so the next drag starts clean. Rooms never turn.
#include "board/BlockControlHelper.h"
#include "board/Grid.h"
#include "board/IBlockControl.h"
#include "data/save/records/MyHouseData.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "home/MyHouseBlockCollection.h"
#include "home/Weeds.h"

#include <vector>

namespace Game {

class MyHouse : public Engine::Component, public IBlockControl {
public:
    // The dragged room follows the pointer this much faster than the pointer moves.
    static constexpr float DragSpeed = 1.3f;

    void Setup(int houseNum, MyHouseBlockCollection& blockCollection, Game::Grid& grid, Game::Weeds& weeds);
    void SwitchFloorPlanView();
    void SwitchHomeView();
    MyHouseBlock* GetBlockFromId(int blockId) const;
    std::vector<SaveData::MyHouseBlockData> GetBlockData() const;

    int HouseNum() const { return _houseNum; }
    Game::Grid& Grid() const { return *_grid; }
    Game::Weeds& Weeds() const { return *_weeds; }
    MyHouseBlockCollection& BlockCollection() const { return *_blockCollection; }
    int BlockCount() const { return _blockCollection ? _blockCollection->Count() : 0; }

    // IBlockControl
    IBlock* CurrentMovingBlock() const override { return _currentMovingBlock.Get(); }
    IBlock* PrepareRotationBlock() const override { return nullptr; }
    bool PlayingRotation() const override { return false; }
    void OnBlockMoveBegin(IBlock& block, glm::vec3 mousePosition, glm::vec3 mouseDelta, float zOffset) override;
    void OnBlockMoving(glm::vec3 mouseDelta) override;
    void OnBlockMoveEnd() override;
    void OnBlockMoveCanceled() override;
    void OnRotateButtonBegin(IBlock&) override {}
    void OnRotateButtonEnd() override {}
    void OnBlockRotationBegin() {}

private:
    void Judge(MyHouseBlock& block);
    void ForgetJudgement();

    int _houseNum = 0;
    Engine::Ref<Game::Grid> _grid;
    Engine::Ref<Game::Weeds> _weeds;
    Engine::Ref<MyHouseBlockCollection> _blockCollection;
    Engine::Ref<MyHouseBlock> _currentMovingBlock;
    glm::vec3 _prevBlockPosition{0};
    bool _prevHasSpace = false;
    std::vector<BlockControlHelper::PuttingGridCell> _prevPuttingGridCells;
};

} // namespace Game
