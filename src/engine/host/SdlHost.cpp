/*
 * Translates SDL's events into Input's queue and Application's notifications. PollEvents drains
 * SDL's queue and Handle sorts each event by type, with small helpers mapping buttons, keys and
 * positions. The position helpers read the screen size kept in Input, so the constructor sets it
 * before the first poll and a resize event updates it.
 */
#include "engine/host/SdlHost.h"

#include "engine/core/Clock.h"
#include "engine/core/Input.h"
#include "engine/host/Application.h"

#include <SDL.h>
#include <chrono>
#include <thread>

namespace Engine {
namespace {

// SDL counts the middle button before the right one, while here right is 1 and middle is 2, so the
// numbers are mapped one by one. Extra buttons give none and their events are dropped.
std::optional<int> ButtonIndex(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return std::nullopt;
    }
}

// Flips y against the current screen height: on a screen 960 high, a window y of 100 becomes 860.
glm::vec2 FromWindow(int x, int y) {
    const glm::ivec2 screen = Input::ScreenSize();
    return {static_cast<float>(x), static_cast<float>(screen.y - y)};
}

// SDL reports a finger as fractions of the window from 0 to 1. On a 540 by 960 screen, (0.25,
// 0.25) becomes (135, 720).
glm::vec2 FromTouch(float x, float y) {
    const glm::vec2 screen = Input::ScreenSize();
    return {x * screen.x, (1.0f - y) * screen.y};
}

// SDL leaves the dropped text to its receiver to free. NotifyDeepLink takes a std::string, so it
// works on its own copy and the buffer can be released afterwards.
void TakeLink(char* text) {
    if (!text)
        return;
    Application::NotifyDeepLink(text);
    SDL_free(text);
}

void HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
        Application::Quit();
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        Application::NotifyPaused(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        Application::NotifyPaused(false);
        break;
    // SDL sends this for resizes by the user and by the program alike, so the screen size follows
    // both.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        Input::SetScreenSize({event.data1, event.data2});
        break;
    default:
        break;
    }
}

} // namespace

std::optional<Key> KeyFromSdl(int keycode) {
    // The offset carries over, so Key must list its letters, digits and function keys in unbroken
    // runs in SDL's order: the code for c is SDLK_a + 2 and gives Key::A + 2.
    if (keycode >= SDLK_a && keycode <= SDLK_z)
        return static_cast<Key>(static_cast<int>(Key::A) + (keycode - SDLK_a));
    if (keycode >= SDLK_0 && keycode <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::Digit0) + (keycode - SDLK_0));
    if (keycode >= SDLK_F1 && keycode <= SDLK_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (keycode - SDLK_F1));
    // Keys that mean the same to the game share one value: the left and right modifiers, both
    // Enter keys, and Escape with Android's back button.
    switch (keycode) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_TAB:
        return Key::Tab;
    case SDLK_DELETE:
        return Key::Delete;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_UP:
        return Key::Up;
    case SDLK_DOWN:
        return Key::Down;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return Key::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
        return Key::Control;
    case SDLK_LALT:
    case SDLK_RALT:
        return Key::Alt;
    default:
        return std::nullopt;
    }
}

SdlHost::SdlHost(const WindowOptions& options) : _window(options) {
    // Touches are read as touches; the first one drives the primary pointer in Input, not through SDL's mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    Input::SetScreenSize(_window.Size());
}

void SdlHost::PollEvents() {
    SDL_Event event;
    // The whole queue is drained at each poll, so no event is left to lag a frame behind.
    while (SDL_PollEvent(&event))
        Handle(event);
}

void SdlHost::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        Application::Quit();
        break;
    case SDL_WINDOWEVENT:
        HandleWindowEvent(event.window);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // A mouse event that SDL made from a finger is skipped, or one touch would be queued
        // twice, as a press and as a touch.
        if (event.button.which == SDL_TOUCH_MOUSEID)
            break;
        if (const std::optional<int> button = ButtonIndex(event.button.button)) {
            const glm::vec2 at = FromWindow(event.button.x, event.button.y);
            if (event.type == SDL_MOUSEBUTTONDOWN)
                Input::QueueMouseDown(*button, at);
            else
                Input::QueueMouseUp(*button, at);
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            Input::QueueMouseMove(FromWindow(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEWHEEL:
        // preciseY carries parts of a notch, so smooth wheels and touchpads work: 0.5 of a notch
        // gives 10 pixels of pinch.
        Input::QueuePinch(event.wheel.preciseY * PinchPerWheelNotch);
        break;
    case SDL_FINGERDOWN:
        // The id is narrowed to int in the same way for down, move and up, so the three agree on
        // which finger they mean.
        Input::QueueTouchDown(static_cast<int>(event.tfinger.fingerId), FromTouch(event.tfinger.x, event.tfinger.y));
        break;
    case SDL_FINGERMOTION:
        Input::QueueTouchMove(static_cast<int>(event.tfinger.fingerId), FromTouch(event.tfinger.x, event.tfinger.y));
        break;
    case SDL_FINGERUP:
        Input::QueueTouchUp(static_cast<int>(event.tfinger.fingerId), FromTouch(event.tfinger.x, event.tfinger.y));
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Repeats from a held key are dropped, so one physical press queues one key down. Typed
        // text arrives through SDL_TEXTINPUT and is not filtered here.
        if (event.key.repeat)
            break;
        if (const std::optional<Key> key = KeyFromSdl(event.key.keysym.sym)) {
            if (event.type == SDL_KEYDOWN)
                Input::QueueKeyDown(*key);
            else
                Input::QueueKeyUp(*key);
        }
        break;
    case SDL_TEXTINPUT:
        Input::QueueText(event.text.text);
        break;
    case SDL_DROPFILE:
    case SDL_DROPTEXT:
        TakeLink(event.drop.file);
        break;
    default:
        break;
    }
}

void SdlHost::WaitUntil(double clockSeconds) {
    // A moment already past leaves nothing to sleep, so a late frame goes straight on.
    const double remaining = clockSeconds - Clock::Current().Seconds();
    if (remaining > 0)
        std::this_thread::sleep_for(std::chrono::duration<double>(remaining));
}

} // namespace Engine
