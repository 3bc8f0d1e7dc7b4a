#pragma once
// IBlock: a movable block as the placement rules and the pointer input see it, puzzle room or house room alike.
// Contract: IBlockCells() is never empty; element 0 is the reference cell that placement offsets are measured
// from. Misuse: keeping the cell pointers past the block's life.
#include "board/IBlockCell.h"

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

namespace Game {

class BlockRotationAxis;

class IBlock {
public:
    virtual ~IBlock() = default;

    virtual glm::vec3 Position() const = 0;
    virtual void SetPosition(glm::vec3 position) = 0;
    virtual glm::vec3 LocalPosition() const = 0;
    virtual void SetLocalPosition(glm::vec3 position) = 0;
    virtual glm::quat Rotation() const = 0;
    virtual void SetRotation(glm::quat rotation) = 0;
    virtual const std::vector<IBlockCell*>& IBlockCells() const = 0;
    virtual bool IsHighlighted() const = 0;
    virtual bool IsFixed() const = 0;
    virtual bool HasRotationAxis() const = 0;
    virtual bool IsLock() const = 0;
    virtual bool IsBox() const = 0;
    virtual int BlockLockNum() const = 0;
    virtual int BoxLockNum() const = 0;
    // The rotation-axis marker, or nullptr.
    virtual Game::BlockRotationAxis* BlockRotationAxis() const = 0;
    virtual glm::vec3 GridAreaPosition() const = 0;

    virtual void OnMoveBegin(glm::vec3 mousePosition, float zOffset, bool bOffset) = 0;
    virtual void OnMoveEnd(bool bFix) = 0;
    virtual void PrepareRotate() = 0;
    // Animates rotateCount clockwise quarter turns (0 shakes) and then calls onEnd.
    virtual void PlayRotate(int rotateCount, std::function<void()> onEnd) = 0;
    // Turns at once by count clockwise quarter turns about the rotation axis.
    virtual void Rotate(int count) = 0;
    // The cells whose local coordinate is localCoord; empty for blocks without puzzle cells.
    virtual std::vector<IBlockCell*> GetBlockCellByLocalCoordinate(Coordinate localCoord) const = 0;
};

} // namespace Game
