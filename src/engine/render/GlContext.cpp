#include "engine/render/GlContext.h"

#include <SDL.h>

namespace Engine {

std::unique_ptr<GlContext> GlContext::CreateHidden(glm::ivec2 size, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no video: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // The buffers a shown window has, so a frame of the window's size is drawn the same way into either.
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    std::unique_ptr<GlContext> context(new GlContext());
    context->_window = SDL_CreateWindow("offscreen", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, size.x, size.y,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!context->_window) {
        error = std::string("no window: ") + SDL_GetError();
        return nullptr; // the destructor leaves the video subsystem
    }
    context->_context = SDL_GL_CreateContext(context->_window);
    if (!context->_context) {
        error = std::string("no OpenGL ES 3 context: ") + SDL_GetError();
        return nullptr; // the destructor closes the window
    }
    return context;
}

GlContext::~GlContext() {
    if (_context)
        SDL_GL_DeleteContext(_context);
    if (_window)
        SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace Engine
