/*
 * Opens the SDL window with its OpenGL ES context, shows finished frames and takes both down
 * again. The constructor starts SDL's video, asks for the context's properties, chooses a size,
 * then makes the window and the context. Each step needs the one before it, so a failure undoes
 * what was already made and throws, and the destructor releases in reverse order.
 */
#include "engine/host/Window.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <algorithm>
#include <cmath>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
// The two conditions are nested because a preprocessor without __has_feature could not parse a use
// of it in the same line as the test for it.
#define PLIMVOKE_LEAK_CHECKS 1
#endif
#endif

namespace Engine {
namespace {

// Mesa's drivers keep a little memory for good and are unloaded before the leak check runs, which then cannot
// name them; what the driver allocates while the window and its context are made is left out of the check.
class DriverAllocations {
public:
#ifdef PLIMVOKE_LEAK_CHECKS
    // Tied to the object's lifetime, so leaving the scope by an exception also turns leak tracking
    // back on.
    DriverAllocations() { __lsan_disable(); }
    ~DriverAllocations() { __lsan_enable(); }
#else
    // Must be spelled out: declaring the copy constructor, even as deleted, stops the compiler
    // from supplying a default one.
    DriverAllocations() = default;
#endif
    DriverAllocations(const DriverAllocations&) = delete;
    DriverAllocations& operator=(const DriverAllocations&) = delete;
};

// Room left for the desktop's panels and the window's frame.
constexpr int DisplayMargin = 64;

// An exact size is taken as given, without fitting. If SDL cannot tell the usable area, the
// preferred size is used unscaled.
glm::ivec2 ChooseSize(const WindowOptions& options) {
    if (options.size)
        return *options.size;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return options.preferred;
    return Window::FitToDisplay({usable.w, usable.h}, options.preferred);
}

} // namespace

glm::ivec2 Window::FitToDisplay(glm::ivec2 usable, glm::ivec2 preferred) {
    // The lower bound of a sixth of the preferred size keeps the room positive when the usable
    // area is smaller than the margin.
    const glm::ivec2 room = glm::max(usable - DisplayMargin, preferred / 6);
    // The tighter side decides and 1.0 stops enlarging. With 1280 by 544 usable, the room is 1216
    // by 480, the scale is 480 / 960 = 0.5, and 540 by 960 opens at 270 by 480.
    const double scale =
        std::min({1.0, static_cast<double>(room.x) / preferred.x, static_cast<double>(room.y) / preferred.y});
    return {static_cast<int>(std::floor(preferred.x * scale)), static_cast<int>(std::floor(preferred.y * scale))};
}

Window::Window(const WindowOptions& options) {
    [[maybe_unused]] const DriverAllocations driver;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw WindowError(std::string("No display to open the window on: ") + SDL_GetError());
    // These must be set before the window is created, since SDL chooses the window's pixel format
    // from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const glm::ivec2 size = ChooseSize(options);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
    _window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!_window) {
        // The message is copied first because the clean-up calls may replace SDL's error text. The
        // clean-up is done here because a constructor that throws never gets its destructor run.
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError("Cannot open a window with OpenGL ES 3.0: " + reason);
    }
    _context = SDL_GL_CreateContext(_window);
    if (!_context) {
        const std::string reason = SDL_GetError();
        SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError("OpenGL ES 3.0 is not available: " + reason);
    }
}

// Needs the context to be current, as glGetString has no strings to give without one.
std::string Window::Driver() const {
    return std::string(reinterpret_cast<const char*>(glGetString(GL_VERSION))) + " on " +
           reinterpret_cast<const char*>(glGetString(GL_RENDERER));
}

Window::~Window() {
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::Size() const {
    glm::ivec2 size{0};
    SDL_GetWindowSize(_window, &size.x, &size.y);
    return size;
}

void Window::Swap() {
    // The interval is passed to SDL only when the wanted count changes, so a new setting takes
    // effect at the next swap without a driver call every frame.
    if (_swapInterval != Time::VSyncCount()) {
        _swapInterval = Time::VSyncCount();
        SDL_GL_SetSwapInterval(_swapInterval);
    }
    SDL_GL_SwapWindow(_window);
}

} // namespace Engine
