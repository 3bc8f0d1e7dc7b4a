#pragma once
// IBlockControl: the play field that the pointer input drives. Calls that need a dragged or pressed block do
// nothing when there is none, so the input may call OnBlockMoveEnd after every release.
#include "board/IBlock.h"

#include <glm/glm.hpp>

namespace Game {

class IBlockControl {
public:
    virtual ~IBlockControl() = default;

    virtual IBlock* CurrentMovingBlock() const = 0;
    virtual IBlock* PrepareRotationBlock() const = 0;
    virtual bool PlayingRotation() const = 0;
    virtual void OnBlockMoveBegin(IBlock& block, glm::vec3 mousePosition, glm::vec3 mouseDelta, float zOffset) = 0;
    virtual void OnBlockMoving(glm::vec3 mouseDelta) = 0;
    virtual void OnBlockMoveEnd() = 0;
    virtual void OnBlockMoveCanceled() = 0;
    virtual void OnRotateButtonBegin(IBlock& block) = 0;
    virtual void OnRotateButtonEnd() = 0;
};

} // namespace Game
