#include "engine/host/FrameDrawer.h"

#include "engine/canvas/Canvas.h"

namespace Engine {

void FrameDrawer::Draw(glm::ivec2 pixelSize, const std::function<void(Engine::Renderer&)>& overlay) {
    _renderer.BeginFrame(pixelSize);
    // World-space canvases are drawn by the cameras, so they are built first: a name on a dragged room keeps up.
    Canvas::BuildAll();
    _renderer.RenderCameras();
    for (const Canvas* canvas : Canvas::Sorted())
        if (canvas->Mode() == CanvasMode::ScreenSpace)
            _renderer.Draw(canvas->Draw(), canvas->ScreenProjection());
    if (overlay)
        overlay(_renderer);
    _renderer.EndFrame();
}

} // namespace Engine
