#pragma once
// Window: the game's one SDL window with an OpenGL ES 3.0 context, portrait 540 by 960, or smaller to fit the
// display, and resizable. Creating it fails with a WindowError whose message is one line a player can act on
// (no display, no OpenGL ES 3.0). Closing it ends SDL's video; one window at a time.
#include <glm/glm.hpp>
#include <optional>
#include <stdexcept>
#include <string>

struct SDL_Window;

namespace Engine {

class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    std::string title = "Plimvoke";
    // An exact size; none picks the preferred size, scaled down to fit the display.
    std::optional<glm::ivec2> size;
    // The game is portrait; tools such as the level editor ask for a landscape window.
    glm::ivec2 preferred{540, 960};
};

class Window {
public:
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Size in pixels, as the pointer reports positions.
    glm::ivec2 Size() const;
    // The OpenGL ES version and renderer, for the log.
    std::string Driver() const;
    void Swap();
    SDL_Window* Handle() const { return _window; }

    // The size a window opens at on a display of this usable size: the preferred size (540 by 960), kept at its
    // shape when it must shrink.
    static glm::ivec2 FitToDisplay(glm::ivec2 usable, glm::ivec2 preferred = {540, 960});

private:
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    int _swapInterval = -1;
};

} // namespace Engine
