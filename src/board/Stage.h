#pragma once
// Stage: the play field of one stage and the puzzle's IBlockControl. It moves the dragged block, judges every
// drag step with the rule book, shows the preview, fixes a dropped block at the last valid position, turns
// rotation-axis blocks, and after every change of a block's fixed state lets locks, boxes and grid locks count.
// Misuse: calling the drag operations from anywhere but the pointer input's frame order.
#include "board/BlockCollection.h"
#include "board/BlockControlHelper.h"
#include "board/Grid.h"
#include "board/IBlockControl.h"
#include "data/master/LevelMaster.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>
#include <vector>

namespace Game {

class Stage : public Engine::Component, public IBlockControl {
public:
    void Setup(BlockCollection& blockCollection, Game::Grid& grid, bool bNoDoorMode, bool bMouseOffset);
    // The same, keeping the level record the stage was built from.
    void Setup(Master::LevelMaster levelMaster, BlockCollection& blockCollection, Game::Grid& grid, bool bNoDoorMode,
               bool bMouseOffset);
    const Master::LevelMaster& LevelMaster() const { return _levelMaster; }

    // IBlockControl
    IBlock* CurrentMovingBlock() const override { return _currentMovingBlock.Get(); }
    IBlock* PrepareRotationBlock() const override { return _prepareRotationBlock.Get(); }
    bool PlayingRotation() const override { return _playingRotation; }
    void OnBlockMoveBegin(IBlock& block, glm::vec3 mousePosition, glm::vec3 mouseDelta, float zOffset) override;
    void OnBlockMoving(glm::vec3 mouseDelta) override;
    void OnBlockMoveEnd() override;
    void OnBlockMoveCanceled() override;
    void OnRotateButtonBegin(IBlock& block) override;
    void OnRotateButtonEnd() override;

    // Complete when the fixed blocks' area, in half cells, reaches the grid's.
    bool IsAllFixed() const;
    void UpdateBomb();
    bool BombExploded() const;
    void ExtendBombTime();
    void Paint();
    void ClearPaint();
    void ResetHighlight();
    void HideFakeBlocks();
    void ClearSecretName();
    glm::vec3 CalcWorldGridAreaPosition(const Block& block) const;
    Coordinate GetCorrectBaseCoord(const Block& block) const;

    Game::Grid& Grid() const { return *_grid; }
    Game::BlockCollection& BlockCollection() const { return *_blockCollection; }
    bool NoDoorMode() const { return _noDoorMode; }
    bool HasFake() const;
    bool HasBomb() const;
    bool HasRotationAxis() const;
    int RotationCount() const { return _rotationCount; }
    Engine::Event<>& OnFirstMoveStarted() { return _onFirstMoveStarted; }
    // The fixed-block bookkeeping that every block's fix event runs.
    void OnSwitchFix(bool bFix);

private:
    void PaintBlockAndGrid(const std::vector<Block*>& blocks, glm::vec4 blockColor, glm::vec4 gridColor);
    void ForgetPlacement();

    Master::LevelMaster _levelMaster;
    Engine::Ref<Game::Grid> _grid;
    Engine::Ref<Game::BlockCollection> _blockCollection;
    bool _noDoorMode = false;
    bool _bMouseOffset = false;
    bool _firstMoveStarted = false;
    Engine::Event<> _onFirstMoveStarted;
    Engine::Ref<Block> _currentMovingBlock;
    Engine::Ref<Block> _prepareRotationBlock;
    bool _playingRotation = false;
    int _rotationCount = 0;
    std::vector<BlockControlHelper::PuttingGridCell> _prevPuttingGridCells;
    bool _prevHasSpace = false;
    glm::vec3 _prevBlockPosition{0};
};

} // namespace Game
