/*
 * Works out the drag's two ends from the block's cells, its tray scale and its place on the
 * stage's grid.
 */
#include "flow/TutorialGesture.h"

#include "board/IBlockCell.h"

namespace Game::TutorialGesture {

Path DragPath(const Game::Stage& stage, const Block& block, float zOffset) {
    // The block needs at least one cell, as the first one seeds both corners of the box.
    glm::vec3 low = block.IBlockCells()[0]->Position(), high = low;
    for (const IBlockCell* cell : block.IBlockCells()) {
        low = glm::min(low, cell->Position());
        high = glm::max(high, cell->Position());
    }
    const glm::vec3 from = (low + high) * 0.5f;
    const float trayBottomCentreX = block.Position().x + block.LocalCenterX() * block.Transform().LocalScale().x;
    const glm::vec3 placed = stage.CalcWorldGridAreaPosition(block);
    // The finger moves in x as far as the bottom centre does. With position 0, scale 0.5 and
    // LocalCenterX 1 that centre is at 0.5; placed at x 4 it is at 5, a shift of 4.5.
    return {
        from,
        {from.x + placed.x + block.LocalCenterX() - trayBottomCentreX, from.y, placed.z + block.LocalMinZ() - zOffset}};
}

} // namespace Game::TutorialGesture
