#pragma once
// FrameDrawer: one frame's picture: every camera, then the screen-space canvases over it in sorting order, then
// whatever the overlay draws (developer panels) on top of all.
// Needs the window's OpenGL ES context to be current when made and when drawing.
#include "engine/render/Renderer.h"

#include <functional>
#include <glm/glm.hpp>

namespace Engine {

class FrameDrawer {
public:
    FrameDrawer() = default;

    void Draw(glm::ivec2 pixelSize, const std::function<void(Engine::Renderer&)>& overlay = {});
    Engine::Renderer& Renderer() { return _renderer; }

private:
    Engine::Renderer _renderer;
};

} // namespace Engine
