#pragma once
// Block: one room-shaped puzzle piece. It remembers its solution position and tray slot, lifts and scales when
// picked up, snaps to the grid or falls back to its slot when released, turns about its rotation-axis marker, and
// carries its gimmicks (lock, box, bomb, secret name, rotation axis) and its room colours.
// Misuse: turning a block without a rotation-axis marker (a programming error; it throws).
#include "board/BlockCell.h"
#include "board/Grid.h"
#include "board/IBlock.h"
#include "board/gimmicks/BlockBomb.h"
#include "board/gimmicks/BlockBox.h"
#include "board/gimmicks/BlockCounter.h"
#include "board/gimmicks/BlockName.h"
#include "board/gimmicks/BlockRotationAxis.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/async/Tween.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class Block : public Engine::Component, public IBlock {
public:
    // Throws std::invalid_argument for a block without cells.
    void Setup(std::vector<BlockCell*> blockCells, bool isFake);
    void SetBlockName(BlockName& blockName) { _blockNameObject = blockName; }
    void SetBlockColor();
    void SetGrid(Game::Grid& grid) { _grid = grid; }
    void SetToBlockArea(glm::vec3 position, glm::vec3 scale);
    void SwitchFix(bool bFix, bool playEffect);
    int GetClockwiseRotationCountToCorrect() const;

    // Hints. Each ends cancelled (OperationCanceledError) when ct fires or the block is destroyed, leaving the
    // block where its tween stopped and unfixed by the operation.
    // Turns a pinned block back to its authored orientation, then fixes it there.
    Engine::Task<> RotateToCorrectAsync(Engine::CancellationToken ct);
    // Lets the cells claim their solution squares, unturned and at full size, without moving the block, so that
    // the rules see them taken while other blocks are turned out of the way.
    void PrepareHintWithRotationBlock();
    // Full size, lifted, and glided to the solution position in 0.7 s; the caller fixes it.
    Engine::Task<> MoveToCorrectGridAsync(Engine::CancellationToken ct);
    void ResetHighlight();
    void SetPaint(glm::vec4 color);
    void ClearPaint();
    static glm::vec4 GetBlockColor(const std::string& blockName);

    // Gimmicks
    void SetLock(int requiredUnlockCount, BlockLock& blockLock);
    void UpdateLock(int fixedCount);
    glm::vec3 CalculateBlockBoxPosition() const;
    void SetBox(int requiredUnlockCount, BlockBox& box);
    void UpdateBox(int fixedCount);
    void SetBomb(int timeLimit, BlockBomb& blockBomb);
    void UpdateBomb();
    void ExtendBombTime();
    void SetRotationAxis() { _hasRotationAxis = true; }
    void ClearSecretName();

    // IBlock
    glm::vec3 Position() const override { return Transform().Position(); }
    void SetPosition(glm::vec3 position) override { Transform().SetPosition(position); }
    glm::vec3 LocalPosition() const override { return Transform().LocalPosition(); }
    void SetLocalPosition(glm::vec3 position) override { Transform().SetLocalPosition(position); }
    glm::quat Rotation() const override { return Transform().Rotation(); }
    void SetRotation(glm::quat rotation) override { Transform().SetRotation(rotation); }
    const std::vector<IBlockCell*>& IBlockCells() const override { return _iBlockCells; }
    bool IsHighlighted() const override { return _isHighlighted; }
    bool IsFixed() const override { return _isFixed; }
    bool HasRotationAxis() const override { return _hasRotationAxis; }
    bool IsLock() const override { return _isLock; }
    bool IsBox() const override { return _isBox; }
    int BlockLockNum() const override { return _blockLock ? _blockLock->Num() : 0; }
    int BoxLockNum() const override { return _blockBox ? _blockBox->Num() : 0; }
    Game::BlockRotationAxis* BlockRotationAxis() const override;
    glm::vec3 GridAreaPosition() const override { return _gridAreaPosition; }
    void OnMoveBegin(glm::vec3 mousePosition, float zOffset, bool bOffset) override;
    void OnMoveEnd(bool bFix) override;
    void PrepareRotate() override;
    void PlayRotate(int rotateCount, std::function<void()> onEnd) override;
    void Rotate(int count) override;
    std::vector<IBlockCell*> GetBlockCellByLocalCoordinate(Coordinate localCoord) const override;

    const std::vector<BlockCell*>& BlockCells() const { return _blockCells; }
    bool IsFake() const { return _isFake; }
    bool IsBomb() const { return _bBomb; }
    bool BombExploded() const { return _bombExploded; }
    bool IsMoving() const { return _bMoving; }
    bool IsRotationCorrect() const;
    std::optional<Coordinate> BlockBoxCoord() const;
    BlockName* BlockNameObject() const { return _blockNameObject.Get(); }
    BlockBomb* Bomb() const { return _blockBomb.Get(); }
    float LocalCenterX() const { return _localCenterX; }
    float LocalMinZ() const { return _localMinZ; }
    glm::vec3 BlockAreaPosition() const { return _blockAreaPosition; }
    bool PlayingTurn() const { return _rotateTween.IsActive(); }

    std::function<void(bool)> OnSwitchFix;

protected:
    void OnDestroy() override;

private:
    void StartTurn(int count, std::function<void()> onEnd);
    Engine::Tween TurnTween(int count, std::function<void()> then);
    Engine::Task<> RotateAsync(int count, Engine::CancellationToken ct);
    void StartShake(std::function<void()> onEnd);
    void FinishTurn(const std::function<void()>& onEnd);
    void FixBlockNameYRotation();
    static void AdjustRotationToNearestAngle(Engine::Transform& target);
    bool IsOneSquareWide() const;
    static void ReadAcross(Engine::Transform& target);
    glm::vec3 BottomCentre(float scale) const;
    void HandleBombFixStateChange(bool countingTimer);
    void UpdateBombTimer();
    void PopFromBox(glm::vec3 boxPosition);

    bool _bBomb = false;
    glm::vec3 _blockAreaPosition{0};
    glm::vec3 _blockAreaScale{1};
    Engine::Ref<BlockBomb> _blockBomb;
    Engine::Ref<BlockBox> _blockBox;
    Engine::Ref<BlockLock> _blockLock;
    mutable Engine::Ref<Game::BlockRotationAxis> _blockRotationAxis;
    bool _bMoving = false;
    float _bombElapseTime = 0;
    float _bombTimeLimit = 0;
    Engine::Ref<Game::Grid> _grid;
    glm::vec3 _gridAreaPosition{0};
    float _localMinZ = 0;
    Engine::Tween _popFromBoxTween;
    Engine::Tween _hintMoveTween;
    bool _preBombCountingTimer = false;
    int _requiredUnlockCount = 0;
    Engine::Tween _rotateTween;
    bool _bombExploded = false;
    float _localCenterX = 0;
    std::vector<BlockCell*> _blockCells;
    std::vector<IBlockCell*> _iBlockCells;
    bool _isFake = false;
    Engine::Ref<BlockName> _blockNameObject;
    bool _isLock = false;
    bool _isBox = false;
    bool _hasRotationAxis = false;
    bool _isFixed = false;
    bool _isHighlighted = false;
};

} // namespace Game
