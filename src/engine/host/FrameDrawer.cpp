#include "engine/host/FrameDrawer.h"

#include "engine/canvas/Canvas.h"

namespace Engine {

void FrameDrawer::Draw(glm::ivec2 pixelSize) {
    _renderer.BeginFrame(pixelSize);
    _renderer.RenderCameras();
    Canvas::BuildAll();
    for (const Canvas* canvas : Canvas::Sorted())
        if (canvas->Mode() == CanvasMode::ScreenSpace)
            _renderer.Draw(canvas->Draw(), canvas->ScreenProjection());
    _renderer.EndFrame();
}

} // namespace Engine
