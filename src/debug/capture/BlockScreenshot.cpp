/*
 * Shows each shape of the list in turn and asks for its picture. MainLoop clears the cells of the
 * shape before, builds the new ones, centres the camera and then waits, so that only one shape
 * stands in the scene when a picture is taken. The cells are held in _blockCells between rounds,
 * which is how the next round finds what to remove.
 */
#include "debug/capture/BlockScreenshot.h"

#include "debug/ToolRun.h"
#include "debug/capture/CaptureFolder.h"
#include "engine/async/Delay.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

#include <fmt/format.h>

namespace Game::Dev {

std::vector<Engine::Ref<BlockScreenshotBlockCell>>
BlockScreenshot::CreateBlock(const std::vector<Coordinate>& coordinates) {
    std::vector<Engine::Ref<BlockScreenshotBlockCell>> cells;
    for (Coordinate coordinate : coordinates) {
        BlockScreenshotBlockCell& cell = BlockScreenshotBlockCell::Create(GameObject().Scene());
        cell.Transform().SetPosition({static_cast<float>(coordinate.I()), 0, static_cast<float>(coordinate.J())});
        // Cells start with four lines shown, so only shared sides are switched off. For two
        // neighbouring cells both hide the line between them, and six of the eight lines remain.
        const std::array<bool, 4> sides = BlockShapes::OutlineSides(coordinate, coordinates);
        for (Direction dir : DirectionUtils::Directions)
            if (!sides[static_cast<int>(dir)])
                cell.SetLine(dir, false);
        cells.emplace_back(cell);
    }
    return cells;
}

// Start returns at once while the loop goes on over later frames; RunToEnd reports its end to the
// host.
void BlockScreenshot::Start() { ToolRun::RunToEnd(MainLoop(DestroyToken())).Forget(); }

void BlockScreenshot::DestroyCells() {
    // The reference is tested because a cell may have been destroyed elsewhere since it was made.
    for (const Engine::Ref<BlockScreenshotBlockCell>& cell : _blockCells)
        if (cell)
            cell->GameObject().Destroy();
    _blockCells.clear();
}

Engine::Task<> BlockScreenshot::MainLoop(Engine::CancellationToken ct) {
    CaptureFolder::Create();
    const int count = static_cast<int>(_blockDataList.size());
    for (int index = 0; index < count; ++index) {
        const BlockShape& shape = _blockDataList[static_cast<std::size_t>(index)];
        DestroyCells();
        _blockCells = CreateBlock(shape.Coordinates);
        Engine::Transform& camera = Engine::Camera::Main()->Transform();
        const glm::vec3 center = BlockShapes::Center(shape.Coordinates);
        camera.SetPosition({center.x, camera.Position().y, center.z});
        ToolRun::Progress(fmt::format("Block {} ({}/{})", shape.Name, index + 1, count));
        ToolRun::Shoot(CaptureFolder::File(shape.Name + ".png"));
        // The request is only served after drawing, so the cells must outlive this frame; without
        // the wait the next round would remove them before they were drawn.
        co_await Engine::DelayFrames(2, ct);
    }
}

} // namespace Game::Dev
