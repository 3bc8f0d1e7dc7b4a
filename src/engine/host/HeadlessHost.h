#pragma once
// HeadlessHost: frames without a window, on a virtual clock that moves only as frames pass. Tests and the test player
// act through it as a player would: pressing, moving and releasing at screen points, keys, pinches, focus, links and
// closing the window. What is injected lands in the next frame, and a press and its release in separate frames.
// It installs its clock while it lives and puts the system clock back after; one headless host at a time.
#include "engine/core/Clock.h"
#include "engine/host/Host.h"

#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace Engine {

enum class Key;

class HeadlessHost final : public Host {
public:
    explicit HeadlessHost(glm::ivec2 screenSize = {540, 960});
    ~HeadlessHost() override;
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    VirtualClock& Clock() { return _clock; }

    void PollEvents() override;
    bool Draws() const override { return _draws; }
    void SetDraws(bool draws) { _draws = draws; }
    void Present() override {}
    void WaitUntil(double clockSeconds) override;

    // The primary pointer at a screen point (pixels, y up).
    void Press(glm::vec2 point);
    void Move(glm::vec2 point);
    void Release(glm::vec2 point);
    void Touch(int finger, glm::vec2 point);
    void MoveTouch(int finger, glm::vec2 point);
    void Lift(int finger, glm::vec2 point);
    // Down in one frame, up in the next.
    void PressKey(Key key);
    void Pinch(float delta);
    void Type(std::string text);

    void SetFocus(bool focused);
    void OpenLink(std::string url);
    void CloseWindow();

private:
    VirtualClock& _clock;
    bool _draws = false;
    std::vector<std::function<void()>> _pending;
};

} // namespace Engine
