/*
 * Carries drags and turns from the pointer input to the blocks, and answers questions about the
 * board as a whole. Setup must run first, since the other methods dereference the grid and the
 * collection. During a drag OnBlockMoving stores its latest accepted judgement in the _prev
 * fields; OnBlockMoveEnd acts on that record and OnBlockMoveCanceled drops it. A turn is prepared
 * by OnRotateButtonBegin and carried out by OnRotateButtonEnd. Blocks report changes of their
 * fixed state back through a callback, which recounts the fixed blocks.
 */
#include "board/Stage.h"

#include "board/ParameterManager.h"
#include "board/StableOrder.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace Game {
namespace {

// Areas are counted in halves to stay whole numbers: a full cell is 2 and a triangle 1, so two
// triangles equal one full cell.
int HalfCells(Diagonal diagonal) { return diagonal == Diagonal::None ? 2 : 1; }

// The stage drives only its own blocks; anything else handed in is a caller's mistake.
Block& AsBlock(IBlock& block) {
    // The cast gives null for another kind of IBlock, which becomes an exception rather than a
    // null reference.
    auto* puzzleBlock = dynamic_cast<Block*>(&block);
    if (!puzzleBlock)
        throw std::invalid_argument("the stage drives only its own puzzle blocks");
    return *puzzleBlock;
}

} // namespace

void Stage::Setup(Game::BlockCollection& blockCollection, Game::Grid& grid, bool bNoDoorMode, bool bMouseOffset) {
    _blockCollection = blockCollection;
    _grid = grid;
    _noDoorMode = bNoDoorMode;
    _bMouseOffset = bMouseOffset;
    // Setting up again re-arms the first-move event and holds the bombs until the next drag.
    _firstMoveStarted = false;
    blockCollection.Transform().SetParent(&Transform(), true);
    grid.Transform().SetParent(&Transform(), true);
    for (Block* block : blockCollection.Blocks()) {
        block->SetGrid(grid);
        // The callback captures this stage, so the blocks must not fire it after the stage is
        // gone.
        block->OnSwitchFix = [this](bool bFix) { OnSwitchFix(bFix); };
    }
}

void Stage::Setup(Master::LevelMaster levelMaster, Game::BlockCollection& blockCollection, Game::Grid& grid,
                  bool bNoDoorMode, bool bMouseOffset) {
    _levelMaster = std::move(levelMaster);
    Setup(blockCollection, grid, bNoDoorMode, bMouseOffset);
}

void Stage::OnBlockMoveBegin(IBlock& block, glm::vec3 mousePosition, glm::vec3 /*mouseDelta*/, float zOffset) {
    // Raised before the block itself starts to move, and once per Setup however many drags follow.
    if (!_firstMoveStarted) {
        _firstMoveStarted = true;
        _onFirstMoveStarted.Invoke();
    }
    _currentMovingBlock = AsBlock(block);
    block.OnMoveBegin(mousePosition, zOffset, _bMouseOffset);
}

void Stage::OnBlockMoving(glm::vec3 mouseDelta) {
    Block* block = _currentMovingBlock.Get();
    if (!block)
        return;
    const glm::vec3 p = block->Position();
    // The block is moved first because CanPut judges it where it stands; y is pinned to 1 for the
    // whole drag, and the delta's y is ignored.
    block->SetPosition({p.x + mouseDelta.x, 1.0f, p.z + mouseDelta.z});
    auto verdict = BlockControlHelper::CanPut(*block, *_grid, *_blockCollection, _noDoorMode);
    // Nudged slightly off a valid spot, the block keeps that spot while it still covers part of it.
    if (!verdict.Fits() && BlockControlHelper::IsAnyBlockOverlapping(*block, *_grid, _prevPuttingGridCells))
        return;
    BlockControlHelper::ClearGridColors(*_grid);
    _blockCollection->ClearBlockColors();
    if (verdict.Fits())
        BlockControlHelper::GridCellColorToActive(verdict.puttingGridCells);
    BlockControlHelper::SetError(verdict.errors);
    // Skipped by the early return above, so the record keeps the earlier spot: a block that fitted
    // at x = 2.0 and was nudged to 2.3 goes back to 2.0 when dropped. A step that gets this far
    // replaces the record even when it does not fit.
    _prevPuttingGridCells = std::move(verdict.puttingGridCells);
    _prevHasSpace = verdict.hasSpace;
    _prevBlockPosition = block->Position();
}

void Stage::OnBlockMoveEnd() {
    BlockControlHelper::ClearGridColors(*_grid);
    Block* block = _currentMovingBlock.Get();
    if (!block)
        return;
    // ForgetPlacement leaves false and an empty list, so a press released without a single drag
    // step never fixes the block.
    const bool fix = _prevHasSpace && !_prevPuttingGridCells.empty();
    if (fix)
        block->SetPosition(_prevBlockPosition);
    // Runs before ForgetPlacement, so CurrentMovingBlock still names this block while it reacts.
    block->OnMoveEnd(fix);
    ForgetPlacement();
}

void Stage::OnBlockMoveCanceled() {
    BlockControlHelper::ClearGridColors(*_grid);
    if (Block* block = _currentMovingBlock.Get())
        block->OnMoveEnd(false);
    // A pressed turnable block had its coordinates cleared for the judgement; it is still on the grid.
    if (Block* block = _prepareRotationBlock.Get())
        block->SwitchFix(true, false);
    // Forgetting the pressed block turns a later OnRotateButtonEnd into a no-op.
    _prepareRotationBlock = nullptr;
    ForgetPlacement();
}

// _prevBlockPosition may stay stale: it is read only when the other two fields allow a fix, and
// OnBlockMoving writes all three together.
void Stage::ForgetPlacement() {
    _currentMovingBlock = nullptr;
    _prevHasSpace = false;
    _prevPuttingGridCells.clear();
}

void Stage::OnRotateButtonBegin(IBlock& block) {
    _prepareRotationBlock = AsBlock(block);
    block.PrepareRotate();
}

void Stage::OnRotateButtonEnd() {
    Block* block = _prepareRotationBlock.Get();
    if (!block)
        return;
    const int count = BlockControlHelper::TryFindValidRotation(*block, *_grid, *_blockCollection, _noDoorMode);
    // Zero means that no turn was found: it is not counted, yet PlayRotate still runs with 0 and
    // the flag below is still raised.
    if (count != 0)
        ++_rotationCount;
    // Raised before the call, so a callback that fires at once still has the last word.
    _playingRotation = true;
    block->PlayRotate(count, [this] { _playingRotation = false; });
    _prepareRotationBlock = nullptr;
}

// The flag is ignored and everything is recounted, so a missed or repeated event cannot make the
// count drift.
void Stage::OnSwitchFix(bool /*bFix*/) {
    const auto& blocks = _blockCollection->Blocks();
    // Counted once before the loop, so locks, boxes and grid locks all see the same number.
    const int fixedCount =
        static_cast<int>(std::count_if(blocks.begin(), blocks.end(), [](const Block* b) { return b->IsFixed(); }));
    for (Block* block : blocks) {
        if (block->IsLock())
            block->UpdateLock(fixedCount);
        if (block->IsBox())
            block->UpdateBox(fixedCount);
    }
    _grid->UpdateLock(fixedCount);
}

// A grid of three full cells and two triangles needs 3 * 2 + 2 = 8 halves. Only areas are
// compared, not which cells are covered, and an empty grid counts as complete.
bool Stage::IsAllFixed() const {
    int gridArea = 0;
    for (const GridCell* cell : _grid->GridCells())
        gridArea += HalfCells(cell->GetDiagonal());
    int fixedArea = 0;
    for (const Block* block : _blockCollection->Blocks())
        if (block->IsFixed())
            for (const BlockCell* cell : block->BlockCells())
                fixedArea += HalfCells(cell->GetDiagonal());
    return fixedArea >= gridArea;
}

void Stage::UpdateBomb() {
    // Bombs stand still until the player first picks up a block.
    if (!_firstMoveStarted)
        return;
    for (Block* block : _blockCollection->Blocks())
        block->UpdateBomb();
}

bool Stage::BombExploded() const {
    const auto& blocks = _blockCollection->Blocks();
    return std::any_of(blocks.begin(), blocks.end(), [](const Block* b) { return b->BombExploded(); });
}

void Stage::ExtendBombTime() {
    for (Block* block : _blockCollection->Blocks())
        block->ExtendBombTime();
}

bool Stage::HasFake() const {
    const auto& blocks = _blockCollection->Blocks();
    return std::any_of(blocks.begin(), blocks.end(), [](const Block* b) { return b->IsFake(); });
}

bool Stage::HasBomb() const {
    const auto& blocks = _blockCollection->Blocks();
    return std::any_of(blocks.begin(), blocks.end(), [](const Block* b) { return b->IsBomb(); });
}

bool Stage::HasRotationAxis() const {
    const auto& blocks = _blockCollection->Blocks();
    return std::any_of(blocks.begin(), blocks.end(), [](const Block* b) { return b->HasRotationAxis(); });
}

void Stage::Paint() {
    std::vector<Block*> blocks;
    for (Block* block : _blockCollection->Blocks())
        if (!block->IsFake())
            blocks.push_back(block);
    // Orders blocks by their place in the solution, by z and then x, not by where they lie now;
    // this makes each colour group one stretch of the board.
    StableOrder(blocks, [](const Block* a, const Block* b) {
        const glm::vec3 pa = a->GridAreaPosition();
        const glm::vec3 pb = b->GridAreaPosition();
        return pa.z != pb.z ? pa.z < pb.z : pa.x < pb.x;
    });
    // Integer division gives the odd block to the second group: five blocks split into two and
    // three.
    const auto half = static_cast<std::ptrdiff_t>(blocks.size() / 2);
    const Parameters::Color& colors = ParameterManager::Colors();
    PaintBlockAndGrid({blocks.begin(), blocks.begin() + half}, colors.PaintBlockColorA, colors.PaintGridColorA);
    PaintBlockAndGrid({blocks.begin() + half, blocks.end()}, colors.PaintBlockColorB, colors.PaintGridColorB);
}

void Stage::PaintBlockAndGrid(const std::vector<Block*>& blocks, glm::vec4 blockColor, glm::vec4 gridColor) {
    std::vector<std::pair<GridCell*, Diagonal>> pairs;
    std::vector<std::pair<GridCell*, Diagonal>> mismatched;
    const glm::vec3 collection = _blockCollection->Transform().Position();
    for (Block* block : blocks) {
        block->SetPaint(blockColor);
        for (const BlockCell* cell : block->BlockCells()) {
            // The cell's place in the solution, so the grid is painted where the block belongs
            // even while it lies elsewhere.
            const glm::vec3 solution = collection + block->GridAreaPosition() + cell->LocalPosition();
            GridCell* gridCell = _grid->GetGridCell(_grid->ConvertToCoordinate(solution));
            if (!gridCell)
                continue;
            const Diagonal d = cell->GetDiagonal();
            pairs.emplace_back(gridCell, d);
            // The block cell's shape differs from the grid cell's, as when a triangle covers half
            // of a full cell.
            if (d != gridCell->GetDiagonal())
                mismatched.emplace_back(gridCell, d);
        }
    }
    // A full grid cell whose two halves fall into different groups is cut so each half takes its own colour.
    for (const auto& [gridCell, d] : mismatched) {
        const auto occurrences = std::count_if(mismatched.begin(), mismatched.end(),
                                               [cell = gridCell](const auto& p) { return p.first == cell; });
        // Two entries mean that both halves belong to this group, so the cell stays whole; a
        // single entry means that only one half does.
        if (occurrences == 1)
            gridCell->SeparateToDiagonal(d);
    }
    // Waits until the cuts are done, because each override is addressed to a half by its diagonal.
    for (const auto& [gridCell, d] : pairs) {
        gridCell->SetGridColorOverride(gridColor, d);
        gridCell->ChangeDefaultColor();
    }
}

void Stage::ClearPaint() {
    for (Block* block : _blockCollection->Blocks())
        block->ClearPaint();
    for (GridCell* cell : _grid->GridCells()) {
        cell->ClearGridColorOverride();
        cell->ChangeDefaultColor();
    }
}

void Stage::ResetHighlight() {
    for (Block* block : _blockCollection->Blocks())
        block->ResetHighlight();
    for (GridCell* cell : _grid->GridCells())
        cell->ResetHighlight();
}

// Fake blocks are only deactivated and stay in the collection, so later loops still visit them.
void Stage::HideFakeBlocks() {
    for (Block* block : _blockCollection->Blocks())
        if (block->IsFake())
            block->GameObject().SetActive(false);
}

void Stage::ClearSecretName() {
    for (Block* block : _blockCollection->Blocks()) {
        // A block may have no name object; its secret name is cleared all the same.
        if (BlockName* name = block->BlockNameObject())
            name->Show();
        block->ClearSecretName();
    }
}

glm::vec3 Stage::CalcWorldGridAreaPosition(const Block& block) const {
    return Transform().Position() + _blockCollection->Transform().Position() + block.GridAreaPosition();
}

Coordinate Stage::GetCorrectBaseCoord(const Block& block) const {
    // The block's first cell stands for the whole block, so the block needs at least one cell.
    return _grid->ConvertToCoordinate(CalcWorldGridAreaPosition(block) + block.BlockCells().at(0)->LocalPosition());
}

} // namespace Game
