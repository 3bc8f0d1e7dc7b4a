/*
 * Collects input events in a queue and turns them into a per-frame snapshot that the getters read.
 * The Queue functions only append; BeginFrame clears the last frame's flags and then applies
 * queued events in order until one must wait. Each Apply overload returns whether its event was
 * consumed, so a press and a release of the same key never land in one frame. One finger at a time
 * also drives mouse button 0 and the mouse position. Everything lives in the one State behind Get,
 * with no locking, so calls must not overlap across threads.
 */
#include "engine/core/Input.h"

#include <algorithm>
#include <array>
#include <optional>
#include <variant>

namespace Engine::Input {
namespace {

struct MouseDown {
    int button;
    glm::vec2 position;
};
struct MouseUp {
    int button;
    glm::vec2 position;
};
struct MouseMove {
    glm::vec2 position;
};
struct TouchDown {
    int finger;
    glm::vec2 position;
};
struct TouchMove {
    int finger;
    glm::vec2 position;
};
struct TouchUp {
    int finger;
    glm::vec2 position;
};
struct KeyDown {
    Key key;
};
struct KeyUp {
    Key key;
};
struct Text {
    std::string text;
};
struct Pinch {
    float delta;
};
using Queued = std::variant<MouseDown, MouseUp, MouseMove, TouchDown, TouchMove, TouchUp, KeyDown, KeyUp, Text, Pinch>;

constexpr std::size_t KeyCount = static_cast<std::size_t>(Key::Count);

// Held, went down this frame, came up this frame.
struct Switch {
    bool held = false;
    bool down = false;
    bool up = false;
};

struct State {
    glm::ivec2 screen{540, 960};
    glm::vec2 mouse{0};
    std::array<Switch, ButtonCount> buttons;
    std::array<Switch, KeyCount> keys;
    std::vector<Touch> touches;
    std::optional<int> primaryFinger;
    std::string text;
    float pinch = 0;
    std::vector<Queued> queue;
};

State& Get() {
    static State state;
    return state;
}

Switch& KeySwitch(Key key) { return Get().keys[static_cast<std::size_t>(key)]; }

// The pointer goes into the touches vector, so adding or removing a touch can invalidate it.
Touch* FindTouch(int finger) {
    auto& touches = Get().touches;
    const auto found = std::ranges::find(touches, finger, &Touch::fingerId);
    return found == touches.end() ? nullptr : &*found;
}

// Applies one event; false when it must wait for the next frame because it would undo this frame's change.
bool Press(Switch& s) {
    if (s.up)
        return false;
    // A repeated down while held is consumed without raising the down flag again.
    if (!s.held)
        s.held = s.down = true;
    return true;
}

// A tap queued within one frame is spread over two: down is set in the first, up in the second. A
// release without a press is consumed with no effect.
bool Release(Switch& s) {
    if (s.down)
        return false;
    if (s.held) {
        s.held = false;
        s.up = true;
    }
    return true;
}

bool ValidButton(int button) { return button >= 0 && button < ButtonCount; }

bool Apply(const MouseDown& e) {
    // An unknown button counts as consumed; returning false would leave it at the head of the
    // queue and block everything behind it.
    if (!ValidButton(e.button))
        return true;
    if (!Press(Get().buttons[e.button]))
        return false;
    Get().mouse = e.position;
    return true;
}

bool Apply(const MouseUp& e) {
    if (!ValidButton(e.button))
        return true;
    if (!Release(Get().buttons[e.button]))
        return false;
    Get().mouse = e.position;
    return true;
}

bool Apply(const MouseMove& e) {
    Get().mouse = e.position;
    return true;
}

bool Apply(const TouchDown& e) {
    State& s = Get();
    // A finger that lifted this frame must wait until BeginFrame drops its old entry; a second
    // down for one still touching is ignored.
    if (const Touch* existing = FindTouch(e.finger))
        return existing->phase != TouchPhase::Ended;
    // The button press comes before any change to the touches, so if it has to wait, the whole
    // event can be applied again next frame.
    if (!s.primaryFinger) {
        if (!Apply(MouseDown{0, e.position}))
            return false;
        s.primaryFinger = e.finger;
    }
    s.touches.push_back(Touch{.fingerId = e.finger, .position = e.position, .phase = TouchPhase::Began});
    return true;
}

bool Apply(const TouchMove& e) {
    Touch* touch = FindTouch(e.finger);
    if (!touch || touch->phase == TouchPhase::Ended)
        return true;
    // Moves within a frame add up: x from 10 to 14 and then to 20 gives a delta of 4 + 6 = 10. A
    // touch that began this frame stays Began.
    touch->deltaPosition += e.position - touch->position;
    touch->position = e.position;
    if (touch->phase == TouchPhase::Stationary)
        touch->phase = TouchPhase::Moved;
    if (Get().primaryFinger == e.finger)
        Get().mouse = e.position;
    return true;
}

bool Apply(const TouchUp& e) {
    State& s = Get();
    Touch* touch = FindTouch(e.finger);
    if (!touch || touch->phase == TouchPhase::Ended)
        return true;
    // Waits so that a short tap is visible as Began for one frame before it ends.
    if (touch->phase == TouchPhase::Began)
        return false;
    touch->deltaPosition += e.position - touch->position;
    touch->position = e.position;
    touch->phase = TouchPhase::Ended;
    if (s.primaryFinger == e.finger) {
        s.primaryFinger.reset();
        Apply(MouseUp{0, e.position});
    }
    return true;
}

bool Apply(const KeyDown& e) { return Press(KeySwitch(e.key)); }
bool Apply(const KeyUp& e) { return Release(KeySwitch(e.key)); }

bool Apply(const Text& e) {
    Get().text += e.text;
    return true;
}

bool Apply(const Pinch& e) {
    Get().pinch += e.delta;
    return true;
}

void ClearFrameFlags(Switch& s) { s.down = s.up = false; }

void Queue(Queued event) { Get().queue.push_back(std::move(event)); }

} // namespace

glm::vec2 MousePosition() { return Get().mouse; }
bool GetMouseButtonDown(int button) { return ValidButton(button) && Get().buttons[button].down; }
bool GetMouseButton(int button) { return ValidButton(button) && Get().buttons[button].held; }
bool GetMouseButtonUp(int button) { return ValidButton(button) && Get().buttons[button].up; }

const std::vector<Touch>& Touches() { return Get().touches; }
int TouchCount() { return static_cast<int>(Get().touches.size()); }
// A bad index throws std::out_of_range; a negative one becomes a huge size_t and throws too.
const Touch& GetTouch(int index) { return Get().touches.at(static_cast<std::size_t>(index)); }

bool GetKeyDown(Key key) { return key != Key::Count && KeySwitch(key).down; }
bool GetKey(Key key) { return key != Key::Count && KeySwitch(key).held; }
bool GetKeyUp(Key key) { return key != Key::Count && KeySwitch(key).up; }
const std::string& InputString() { return Get().text; }
float PinchDelta() { return Get().pinch; }

glm::ivec2 ScreenSize() { return Get().screen; }
void SetScreenSize(glm::ivec2 size) { Get().screen = glm::max(size, glm::ivec2(1)); }

void QueueMouseDown(int button, glm::vec2 position) { Queue(MouseDown{button, position}); }
void QueueMouseUp(int button, glm::vec2 position) { Queue(MouseUp{button, position}); }
void QueueMouseMove(glm::vec2 position) { Queue(MouseMove{position}); }
void QueueTouchDown(int fingerId, glm::vec2 position) { Queue(TouchDown{fingerId, position}); }
void QueueTouchMove(int fingerId, glm::vec2 position) { Queue(TouchMove{fingerId, position}); }
void QueueTouchUp(int fingerId, glm::vec2 position) { Queue(TouchUp{fingerId, position}); }
void QueueKeyDown(Key key) {
    if (key != Key::Count)
        Queue(KeyDown{key});
}
void QueueKeyUp(Key key) {
    if (key != Key::Count)
        Queue(KeyUp{key});
}
void QueueText(std::string text) { Queue(Text{std::move(text)}); }
void QueuePinch(float delta) { Queue(Pinch{delta}); }

void BeginFrame() {
    State& s = Get();
    for (Switch& button : s.buttons)
        ClearFrameFlags(button);
    for (Switch& key : s.keys)
        ClearFrameFlags(key);
    // Ended touches stay readable until the next frame begins; removing them here also frees their
    // finger id for a waiting touch down.
    std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& touch : s.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = glm::vec2(0);
    }
    s.text.clear();
    s.pinch = 0;

    // Events apply in order; the first that must wait holds back all that follow, so their order is kept.
    std::size_t applied = 0;
    // With down and up of one key and then text queued, the first frame applies down and stops at
    // up, and the text waits behind it. The next frame applies both.
    while (applied < s.queue.size() && std::visit([](const auto& e) { return Apply(e); }, s.queue[applied]))
        ++applied;
    s.queue.erase(s.queue.begin(), s.queue.begin() + static_cast<std::ptrdiff_t>(applied));
}

// Drops held keys, touches and pending events without raising any up flags; only the screen size
// survives.
void Reset() {
    const glm::ivec2 screen = Get().screen;
    Get() = State{};
    Get().screen = screen;
}

} // namespace Engine::Input
