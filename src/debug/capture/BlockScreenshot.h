#pragma once
// BlockScreenshot: draws the built-in block shapes one after another as outlines on the grid and writes a picture
// of each, "{name}.png", into the capture folder. The camera is moved over each shape's centre, keeping its height;
// the picture is taken at the end of the frame the shape was made in, and the next shape comes two frames later.
// The run ends the tool when the last picture is written (the last shape stays on screen), or fails it with the
// reason when the capture folder cannot be made or the run is stopped.
#include "debug/capture/BlockScreenshotBlockCell.h"
#include "debug/capture/BlockShapes.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Game::Dev {

class BlockScreenshot : public Engine::Component {
public:
    const std::vector<BlockShape>& BlockDataList() const { return _blockDataList; }

    // One outline cell per coordinate at (I, 0, J), each with the lines of the sides no other cell shares.
    std::vector<Engine::Ref<BlockScreenshotBlockCell>> CreateBlock(const std::vector<Coordinate>& coordinates);

protected:
    void Start() override;

private:
    Engine::Task<> MainLoop(Engine::CancellationToken ct);
    void DestroyCells();

    std::vector<BlockShape> _blockDataList = BlockShapes::BuiltIn();
    std::vector<Engine::Ref<BlockScreenshotBlockCell>> _blockCells;
};

} // namespace Game::Dev
