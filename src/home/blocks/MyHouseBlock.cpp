/*
 * Moves a room block between three states: following its tray placeholder, being dragged, and
 * standing on the grid. OnMoveBegin takes it off the grid or tray at full size, and OnMoveEnd
 * either settles it or, for a tray block, sends it back whatever the outcome. The cell extents
 * measured in Setup feed the tray and drag positions, so Setup has to come first. Settling and
 * coordinate conversion also need the grid.
 */
#include "home/blocks/MyHouseBlock.h"

#include "board/BlockUtils.h"
#include "board/BoardFeedback.h"
#include "engine/core/Log.h"
#include "home/rooms/MyHouseRoom.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Game {

// Collected on first use and kept, so cells added to the block later are not seen.
const std::vector<MyHouseBlockCell*>& MyHouseBlock::BlockCells() const {
    if (!_blockCells)
        _blockCells = GameObject().GetComponentsInChildren<MyHouseBlockCell>(true);
    return *_blockCells;
}

const std::vector<IBlockCell*>& MyHouseBlock::IBlockCells() const {
    if (!_iBlockCells)
        _iBlockCells = std::vector<IBlockCell*>(BlockCells().begin(), BlockCells().end());
    return *_iBlockCells;
}

void MyHouseBlock::Setup(MasterRow blockMaster, bool isFixed) {
    _blockMasterJson = std::move(blockMaster);
    _isFixed = isFixed;
    MeasureCells();
}

void MyHouseBlock::MeasureCells() {
    float minX = std::numeric_limits<float>::max(), maxX = std::numeric_limits<float>::lowest();
    float minZ = minX, maxZ = maxX;
    for (const MyHouseBlockCell* cell : BlockCells()) {
        const glm::vec3 p = cell->Transform().LocalPosition();
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minZ = std::min(minZ, p.z);
        maxZ = std::max(maxZ, p.z);
    }
    // Positions mark cell middles, hence the extra 1: cells at x 0, 1 and 2 give a width of 3 and
    // a centre of 1.
    _blockWidth = maxX - minX + 1;
    _blockHeight = maxZ - minZ + 1;
    _localCenterX = minX + (maxX - minX) / 2;
    _localCenterZ = minZ + (maxZ - minZ) / 2;
    _localMinZ = minZ;
}

void MyHouseBlock::SetRoom(MyHouseRoom& room) {
    _room = room;
    room.Transform().SetParent(&Transform(), false);
    room.Transform().SetLocalPosition(glm::vec3(0));
    // The room stays hidden until SwitchHomeView shows it.
    room.GameObject().SetActive(false);
}

void MyHouseBlock::SetBlockName(const std::string& blockNameKey) {
    if (_blockName)
        _blockName->Set(blockNameKey);
}

void MyHouseBlock::SwitchFloorPlanView() {
    if (_room)
        _room->GameObject().SetActive(false);
    if (_blockName)
        _blockName->GameObject().SetActive(true);
    for (MyHouseBlockCell* cell : BlockCells())
        cell->ShowFloorPlan();
}

void MyHouseBlock::SwitchHomeView() {
    if (_room)
        _room->GameObject().SetActive(true);
    if (_blockName)
        _blockName->GameObject().SetActive(false);
    for (MyHouseBlockCell* cell : BlockCells())
        cell->HideFloorPlan();
}

void MyHouseBlock::SetToOnUI(Engine::GameObject& traceUI, glm::vec3 scale) {
    _traceUI = traceUI;
    _bTraceUI = true;
    _forUI = true;
    Transform().SetPosition(GetTraceUIPosition());
    _uiAreaScale = scale;
    Transform().SetLocalScale(scale);
}

void MyHouseBlock::SetActiveTraceUI(bool isActive) {
    if (_traceUI)
        _traceUI->SetActive(isActive);
}

void MyHouseBlock::SetToTraceUIPosImmediately() { Transform().SetPosition(GetTraceUIPosition()); }

glm::vec3 MyHouseBlock::GetTraceUIPosition() const {
    if (!_traceUI) {
        Engine::Log::Error("traceUI is not found.");
        return Position();
    }
    // The centre offset shrinks with the block: at scale 0.5 a local centre of 1 puts the root 0.5
    // left of the placeholder.
    const float s = Transform().LocalScale().x;
    return _traceUI->Transform().Position() - glm::vec3(_localCenterX * s, 0, _localCenterZ * s);
}

Coordinate MyHouseBlock::ConvertToLocalCoord(std::optional<Coordinate> worldCoord) const {
    if (!worldCoord)
        throw std::invalid_argument("Cannot convert because worldCoord is null.");
    // With the root on (4, 1), world cell (5, 3) becomes local (1, 2).
    return *worldCoord - _grid->ConvertToCoordinate(Position());
}

void MyHouseBlock::LateUpdate() {
    if (_bTraceUI && _traceUI)
        Transform().SetPosition(GetTraceUIPosition());
}

void MyHouseBlock::OnMoveBegin(glm::vec3 mousePosition, float zOffset, bool) {
    if (OnMoveBeginCallback)
        OnMoveBeginCallback();
    _moveStartPosition = Position();
    // A lifted block must not count as covering its old cells, so their coordinates go before the
    // drag starts.
    for (MyHouseBlockCell* cell : BlockCells())
        cell->SetCoordinate(std::nullopt);
    const float s = Transform().LocalScale().x;
    // Grows to full size around the front middle. The pivot uses the old scale, so that is read
    // first; the offsets below need no scale because it is 1 by then.
    BlockUtils::ScaleAround(Transform(), LocalPosition() + glm::vec3(_localCenterX * s, 0, _localMinZ * s), 1.0f);
    glm::vec3 position = Position();
    if (_bTraceUI) {
        // From the tray the room's front middle goes just ahead of the finger, so the finger does not hide it.
        position.x = mousePosition.x - _localCenterX;
        position.z = mousePosition.z + zOffset - _localMinZ;
    } else {
        position.z += MoveOffFixedZ;
        BoardFeedback::Haptic();
        BoardFeedback::Sound("move");
    }
    SetPosition(position);
    _isMoving = true;
    // Stops LateUpdate from pulling the block back to its placeholder during the drag.
    _bTraceUI = false;
}

void MyHouseBlock::OnMoveEnd(bool bFix) {
    if (OnMoveEndCallback) {
        const Engine::Ref<Engine::GameObject> self(GameObject());
        // _isFixed still holds the state from before the move here, so the request is true only
        // for a block that was fixed and is now dropped elsewhere. Updating the flag earlier would
        // lose that.
        OnMoveEndCallback(_isFixed && !bFix, *this);
        // The hook removes a room dragged out of its house; a destroyed block has nothing left to settle.
        if (!self)
            return;
    }
    _isFixed = bFix;
    _isMoving = false;
    if (_forUI) {
        // The drop cell is reported before ReturnToTray moves the block away from it.
        if (bFix && OnFixedForUI && _grid)
            OnFixedForUI(_grid->ConvertToCoordinate(Position()));
        ReturnToTray();
        return;
    }
    SettleOnGrid(bFix);
}

void MyHouseBlock::ReturnToTray() {
    // Overrides the flag OnMoveEnd has just set: a tray block is never left fixed.
    _isFixed = false;
    _bTraceUI = true;
    // The scale goes first because GetTraceUIPosition reads it.
    Transform().SetLocalScale(_uiAreaScale);
    Transform().SetPosition(GetTraceUIPosition());
}

void MyHouseBlock::SettleOnGrid(bool bFix) {
    // A failed drop goes back to where the drag began, but its cells stay without coordinates.
    const glm::vec3 from = bFix ? Position() : _moveStartPosition;
    SetPosition(_grid->SnapToGrid(from));
    Transform().SetLocalScale(glm::vec3(1));
    for (MyHouseBlockCell* cell : BlockCells()) {
        if (!bFix) {
            cell->SetCoordinate(std::nullopt);
            continue;
        }
        // Read from the cell's world position, so the snap and the scale of 1 must already be
        // applied.
        cell->SetCoordinate(_grid->ConvertToCoordinate(cell->Position()));
        BoardFeedback::Haptic();
        BoardFeedback::Sound("fit");
    }
}

} // namespace Game
