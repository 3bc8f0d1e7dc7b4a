#include "home/MyHouse.h"

namespace Game {

void MyHouse::Setup(int houseNum, MyHouseBlockCollection& blockCollection, Game::Grid& grid, Game::Weeds& weeds) {
    _houseNum = houseNum;
    _blockCollection = blockCollection;
    _grid = grid;
    _weeds = weeds;
    for (Engine::Component* part : {static_cast<Engine::Component*>(&blockCollection),
                                    static_cast<Engine::Component*>(&grid), static_cast<Engine::Component*>(&weeds)})
        part->Transform().SetParent(&Transform());
    grid.GameObject().SetActive(false);
}

void MyHouse::SwitchFloorPlanView() {
    _grid->GameObject().SetActive(true);
    _weeds->GameObject().SetActive(false);
    _blockCollection->GameObject().SetActive(true);
    for (MyHouseBlock* block : _blockCollection->Blocks())
        block->SwitchFloorPlanView();
}

void MyHouse::SwitchHomeView() {
    _grid->GameObject().SetActive(false);
    _weeds->GameObject().SetActive(true);
    _blockCollection->GameObject().SetActive(true);
    for (MyHouseBlock* block : _blockCollection->Blocks())
        block->SwitchHomeView();
}

MyHouseBlock* MyHouse::GetBlockFromId(int blockId) const {
    for (MyHouseBlock* block : _blockCollection->Blocks())
        if (block->BlockId() == blockId)
            return block;
    return nullptr;
}

std::vector<SaveData::MyHouseBlockData> MyHouse::GetBlockData() const {
    std::vector<SaveData::MyHouseBlockData> data;
    for (const MyHouseBlock* block : _blockCollection->Blocks()) {
        const Coordinate at = _grid->ConvertToCoordinate(block->Position());
        data.push_back({.BlockId = block->BlockId(), .I = at.I(), .J = at.J()});
    }
    return data;
}

void MyHouse::OnBlockMoveBegin(IBlock& block, glm::vec3 mousePosition, glm::vec3 mouseDelta, float zOffset) {
    auto* room = dynamic_cast<MyHouseBlock*>(&block);
    if (!room)
        return;
    ForgetJudgement();
    _currentMovingBlock = *room;
    room->OnMoveBegin(mousePosition, zOffset, true);
    glm::vec3 position = room->Position() + glm::vec3(mouseDelta.x, 0, mouseDelta.z);
    position.y = MyHouseBlock::LiftHeight;
    room->SetPosition(position);
}

void MyHouse::OnBlockMoving(glm::vec3 mouseDelta) {
    MyHouseBlock* block = _currentMovingBlock.Get();
    if (!block)
        return;
    glm::vec3 position = block->Position() + DragSpeed * glm::vec3(mouseDelta.x, 0, mouseDelta.z);
    position.y = MyHouseBlock::LiftHeight;
    block->SetPosition(position);
    Judge(*block);
}

// Judges the spot; an invalid spot that still overlaps the last valid one keeps that one remembered.
void MyHouse::Judge(MyHouseBlock& block) {
    const BlockControlHelper::Verdict verdict = BlockControlHelper::CanPut(block, *_grid, *_blockCollection, true);
    const bool valid = verdict.Fits();
    if (!valid && BlockControlHelper::IsAnyBlockOverlapping(block, *_grid, _prevPuttingGridCells))
        return;
    BlockControlHelper::ClearGridColors(*_grid);
    _blockCollection->ClearBlockColors();
    if (valid)
        BlockControlHelper::GridCellColorToActive(verdict.puttingGridCells);
    BlockControlHelper::SetError(verdict.errors);
    _prevPuttingGridCells = valid ? verdict.puttingGridCells : std::vector<BlockControlHelper::PuttingGridCell>{};
    _prevHasSpace = verdict.hasSpace;
    _prevBlockPosition = block.Position();
}

void MyHouse::OnBlockMoveEnd() {
    BlockControlHelper::ClearGridColors(*_grid);
    MyHouseBlock* block = _currentMovingBlock.Get();
    if (!block)
        return;
    const bool drop = _prevHasSpace && !_prevPuttingGridCells.empty();
    if (drop)
        block->SetPosition(_prevBlockPosition);
    ForgetJudgement();
    _currentMovingBlock = nullptr;
    block->OnMoveEnd(drop);
}

// A cancelled drag leaves nothing behind: the next drag must not inherit this one's valid spot.
void MyHouse::OnBlockMoveCanceled() {
    BlockControlHelper::ClearGridColors(*_grid);
    ForgetJudgement();
    MyHouseBlock* block = _currentMovingBlock.Get();
    _currentMovingBlock = nullptr;
    if (block)
        block->OnMoveEnd(false);
}

void MyHouse::ForgetJudgement() {
    _prevHasSpace = false;
    _prevPuttingGridCells.clear();
    _prevBlockPosition = glm::vec3(0);
}

} // namespace Game
