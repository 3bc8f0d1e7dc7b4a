#pragma once
// MyHouseBlock: a room of a house as a block on the house grid: its cells, its name label and the decorated room
// inside it. The same block serves as a placed room and, after SetToOnUI, as the edit block of an unplaced room
// that follows its placeholder in the floor-plan tray. It never turns and has no doors or gimmicks.
// Contract: the root stands on the origin cell, cells at whole local (x, 0, z), never rotated. OnMoveEnd first
// tells OnMoveEndCallback, which may destroy the block; nothing of the block is touched after that.
// Misuse: keeping BlockCells() across the block's life, or calling ConvertToLocalCoord before SetGrid.
#include "board/Grid.h"
#include "board/IBlock.h"
#include "data/master/HouseMasterJson.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "home/blocks/MyHouseBlockCell.h"
#include "home/blocks/MyHouseBlockName.h"

#include <functional>
#include <optional>
#include <vector>

namespace Game {

class MyHouseRoom;

class MyHouseBlock : public Engine::Component, public IBlock {
public:
    using MasterRow = Master::UpgradeMasterJson::BlockMasterJson;

    static constexpr float LiftHeight = 1.0f;
    static constexpr float MoveOffFixedZ = 0.3f;

    std::function<void(Coordinate)> OnFixedForUI;
    std::function<void()> OnMoveBeginCallback;
    std::function<void(bool removeRequest, MyHouseBlock& block)> OnMoveEndCallback;

    // IBlock
    glm::vec3 Position() const override { return Transform().Position(); }
    void SetPosition(glm::vec3 position) override { Transform().SetPosition(position); }
    glm::vec3 LocalPosition() const override { return Transform().LocalPosition(); }
    void SetLocalPosition(glm::vec3 position) override { Transform().SetLocalPosition(position); }
    glm::quat Rotation() const override { return Transform().Rotation(); }
    void SetRotation(glm::quat rotation) override { Transform().SetRotation(rotation); }
    const std::vector<IBlockCell*>& IBlockCells() const override;
    bool IsHighlighted() const override { return false; }
    bool IsFixed() const override { return _isFixed; }
    bool HasRotationAxis() const override { return false; }
    bool IsLock() const override { return false; }
    bool IsBox() const override { return false; }
    int BlockLockNum() const override { return 0; }
    int BoxLockNum() const override { return 0; }
    Game::BlockRotationAxis* BlockRotationAxis() const override { return nullptr; }
    glm::vec3 GridAreaPosition() const override { return glm::vec3(0); }
    void OnMoveBegin(glm::vec3 mousePosition, float zOffset, bool bOffset) override;
    void OnMoveEnd(bool bFix) override;
    void PrepareRotate() override {}
    void PlayRotate(int, std::function<void()>) override {}
    void Rotate(int) override {}
    std::vector<IBlockCell*> GetBlockCellByLocalCoordinate(Coordinate) const override { return {}; }

    void Setup(MasterRow blockMaster, bool isFixed);
    void SetRoom(MyHouseRoom& room);
    void SetGrid(Game::Grid& grid) { _grid = grid; }
    void SetEntrance(Engine::GameObject& entrance) { _entrance = entrance; }
    bool HasEntrance() const { return static_cast<bool>(_entrance); }
    void SetBlockNameLabel(MyHouseBlockName& label) { _blockName = label; }
    void SetBlockName(const std::string& blockNameKey);
    void SwitchFloorPlanView();
    void SwitchHomeView();

    void SetToOnUI(Engine::GameObject& traceUI, glm::vec3 scale);
    void SetActiveTraceUI(bool isActive);
    void SetToTraceUIPosImmediately();
    // Where the block stands so that the middle of its cells lies on the placeholder; its own place without one.
    glm::vec3 GetTraceUIPosition() const;
    // Throws std::invalid_argument for an empty coordinate.
    Coordinate ConvertToLocalCoord(std::optional<Coordinate> worldCoord) const;

    int BlockId() const { return _blockMasterJson.BlockId; }
    const MasterRow& BlockMaster() const { return _blockMasterJson; }
    MyHouseRoom* Room() const { return _room.Get(); }
    Game::Grid* Grid() const { return _grid.Get(); }
    bool IsMoving() const { return _isMoving; }
    bool IsForUI() const { return _forUI; }
    float BlockWidth() const { return _blockWidth; }
    float BlockHeight() const { return _blockHeight; }
    glm::vec2 BlockCellSize() const { return {_blockWidth, _blockHeight}; }
    glm::vec3 CenterPosition() const { return Position() + glm::vec3(_localCenterX, 0, _localCenterZ); }
    const std::vector<MyHouseBlockCell*>& BlockCells() const;

protected:
    void LateUpdate() override;

private:
    void MeasureCells();
    void ReturnToTray();
    void SettleOnGrid(bool bFix);

    Engine::Ref<MyHouseBlockName> _blockName;
    mutable std::optional<std::vector<MyHouseBlockCell*>> _blockCells;
    mutable std::optional<std::vector<IBlockCell*>> _iBlockCells;
    MasterRow _blockMasterJson;
    bool _bTraceUI = false;
    bool _forUI = false;
    bool _isFixed = false;
    bool _isMoving = false;
    Engine::Ref<Game::Grid> _grid;
    Engine::Ref<Engine::GameObject> _entrance;
    float _localCenterX = 0;
    float _localCenterZ = 0;
    float _localMinZ = 0;
    float _blockWidth = 0;
    float _blockHeight = 0;
    glm::vec3 _moveStartPosition{0};
    Engine::Ref<MyHouseRoom> _room;
    Engine::Ref<Engine::GameObject> _traceUI;
    glm::vec3 _uiAreaScale{1};
};

} // namespace Game
