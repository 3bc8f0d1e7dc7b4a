#pragma once
// Screens drawn offscreen to PNG beside the test program (wherever the tests run from), at the phone sizes, to hold
// beside the reference look. Skips where no OpenGL ES 3 context can be made.
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasScreen.h"
#include "engine/render/GlContext.h"
#include "engine/render/Renderer.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace UiTest {

class Screenshot {
public:
    // False, with the reason, when nothing can be drawn here.
    bool Open(std::string& error) {
        _context = Engine::GlContext::CreateHidden({64, 64}, error);
        if (!_context)
            return false;
        _renderer = std::make_unique<Engine::Renderer>();
        return true;
    }
    void Close() {
        _renderer.reset();
        _context.reset();
    }
    // Draws every canvas at the screen size and writes the picture.
    bool Draw(glm::ivec2 screen, const std::string& file) {
        Engine::CanvasScreen::SetSize(screen);
        Engine::Canvas::BuildAll();
        _renderer->BeginFrame(screen);
        for (Engine::Canvas* canvas : Engine::Canvas::Sorted())
            _renderer->Draw(canvas->Draw(), canvas->ScreenProjection());
        _renderer->EndFrame();
        const auto beside = std::filesystem::read_symlink("/proc/self/exe").parent_path() / file;
        const bool written = _renderer->Capture(beside.string());
        Engine::CanvasScreen::SetSize({1080, 1920});
        return written;
    }

private:
    std::unique_ptr<Engine::GlContext> _context;
    std::unique_ptr<Engine::Renderer> _renderer;
};

} // namespace UiTest
