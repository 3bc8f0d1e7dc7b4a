#pragma once
// SdlHost: frames from a real window. The mouse is the finger, the wheel pinches, Esc is Back, the window losing
// focus pauses the game and regaining it resumes it, a file or text dropped on the window opens it as a link, and
// closing the window quits. Positions are turned to y up here, so nothing above knows SDL's y down.
#include "engine/host/Host.h"
#include "engine/host/Window.h"

#include <optional>

union SDL_Event;

namespace Engine {

enum class Key;

class SdlHost final : public Host {
public:
    explicit SdlHost(const WindowOptions& options);

    Engine::Window& Window() { return _window; }

    void PollEvents() override;
    bool Draws() const override { return true; }
    void Present() override { _window.Swap(); }
    void WaitUntil(double clockSeconds) override;

    // Pixels of pinch per notch of the mouse wheel.
    static constexpr float PinchPerWheelNotch = 20.0f;

private:
    void Handle(const SDL_Event& event);

    Engine::Window _window;
};

// The game's key for an SDL key code; none for keys the game does not read.
std::optional<Key> KeyFromSdl(int keycode);

} // namespace Engine
