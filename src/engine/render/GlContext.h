#pragma once
// GlContext: a hidden window with an OpenGL ES 3.0 context, for drawing without showing anything (tests,
// captures). With SDL_VIDEODRIVER=offscreen it needs no display. The host makes the game's real window itself.
// Misuse: making two at once; the last made is current.
#include <glm/glm.hpp>
#include <memory>
#include <string>

struct SDL_Window;

namespace Engine {

class GlContext {
public:
    // A context, or nullptr with the reason in error.
    static std::unique_ptr<GlContext> CreateHidden(glm::ivec2 size, std::string& error);
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

private:
    GlContext() = default;

    SDL_Window* _window = nullptr; // SDL owns it; freed with SDL_DestroyWindow
    void* _context = nullptr;
};

} // namespace Engine
