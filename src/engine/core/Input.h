#pragma once
// Input: the pointer, touches and keys as they stand this frame. Positions are screen pixels with y up, (0, 0) the
// bottom-left corner. Hosts queue what happens between frames; BeginFrame applies it once a frame, so every read in
// a frame sees the same state. A press and its release never arrive in the same frame: a release that would land
// in the frame of its press, and everything queued after it, waits for the next frame.
// Misuse: feeding events during a frame and expecting to read them in the same frame.
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace Engine {

// Keys the game reads. Esc is Back, as on a phone.
enum class Key {
    Back,
    Enter,
    Space,
    Backspace,
    Tab,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Shift,
    Control,
    Alt,
    // clang-format off
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    // clang-format on
    Count,
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0};
    // Movement this frame.
    glm::vec2 deltaPosition{0};
    TouchPhase phase = TouchPhase::Began;
};

namespace Input {

// Mouse buttons: 0 is the primary pointer (left button, or the first touch), 1 the right, 2 the middle button.
inline constexpr int ButtonCount = 3;

glm::vec2 MousePosition();
bool GetMouseButtonDown(int button);
bool GetMouseButton(int button);
bool GetMouseButtonUp(int button);

// Touches present this frame, in the order they began; an ended touch is listed once more, in its Ended phase.
const std::vector<Touch>& Touches();
int TouchCount();
const Touch& GetTouch(int index);

bool GetKeyDown(Key key);
bool GetKey(Key key);
bool GetKeyUp(Key key);
// Text typed this frame, UTF-8.
const std::string& InputString();

// Change of the distance between two fingers this frame, in pixels: positive spreads (zooms in). The mouse wheel
// pinches on the desktop.
float PinchDelta();

// The screen (window) size in pixels.
glm::ivec2 ScreenSize();
void SetScreenSize(glm::ivec2 size);

// Feeding, for hosts. Touch 0's finger also drives mouse button 0, as on a phone.
void QueueMouseDown(int button, glm::vec2 position);
void QueueMouseUp(int button, glm::vec2 position);
void QueueMouseMove(glm::vec2 position);
void QueueTouchDown(int fingerId, glm::vec2 position);
void QueueTouchMove(int fingerId, glm::vec2 position);
void QueueTouchUp(int fingerId, glm::vec2 position);
void QueueKeyDown(Key key);
void QueueKeyUp(Key key);
void QueueText(std::string text);
void QueuePinch(float delta);

// Applies what was queued; the frame loop calls this once a frame.
void BeginFrame();
// Forgets every state and queued event; the screen size stays.
void Reset();

} // namespace Input
} // namespace Engine
