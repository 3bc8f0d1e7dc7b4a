/*
 * Turns a test's calls into input and application events and moves time by hand. Pointer, touch,
 * key, pinch and text calls go straight to Input's queue. Focus, link and close calls wait in
 * _pending until PollEvents runs them, so their handlers run inside a frame and not inside the
 * caller.
 */
#include "engine/host/HeadlessHost.h"

#include "engine/core/Input.h"
#include "engine/host/Application.h"
#include "engine/render/Camera.h"

namespace Engine {
namespace {

VirtualClock& InstallVirtualClock() {
    auto clock = std::make_unique<VirtualClock>();
    // The reference is taken before the pointer is moved into Clock, because the local pointer is
    // empty afterwards.
    VirtualClock& installed = *clock;
    Clock::Install(std::move(clock));
    return installed;
}

} // namespace

HeadlessHost::HeadlessHost(glm::ivec2 screenSize) : _clock(InstallVirtualClock()) {
    Input::SetScreenSize(screenSize);
    // The cameras' screen too: a host that does not draw would otherwise keep the size of the last one that did.
    Camera::SetScreenSize(screenSize);
}

HeadlessHost::~HeadlessHost() { Engine::Clock::Install(nullptr); }

void HeadlessHost::PollEvents() {
    // The list is emptied before the loop, so an event that queues another does not change the
    // vector being walked; the new one waits for the next poll.
    for (const auto& event : std::exchange(_pending, {}))
        event();
}

void HeadlessHost::WaitUntil(double clockSeconds) {
    // Time never runs backwards: at 2.0 seconds a wait for 2.5 advances by 0.5, and a wait for 1.5
    // does nothing.
    if (clockSeconds > _clock.Seconds())
        _clock.Advance(clockSeconds - _clock.Seconds());
}

void HeadlessHost::Press(glm::vec2 point) { Input::QueueMouseDown(0, point); }
void HeadlessHost::Move(glm::vec2 point) { Input::QueueMouseMove(point); }
void HeadlessHost::Release(glm::vec2 point) { Input::QueueMouseUp(0, point); }
void HeadlessHost::Touch(int finger, glm::vec2 point) { Input::QueueTouchDown(finger, point); }
void HeadlessHost::MoveTouch(int finger, glm::vec2 point) { Input::QueueTouchMove(finger, point); }
void HeadlessHost::Lift(int finger, glm::vec2 point) { Input::QueueTouchUp(finger, point); }

void HeadlessHost::PressKey(Key key) {
    Input::QueueKeyDown(key);
    Input::QueueKeyUp(key);
}

void HeadlessHost::Pinch(float delta) { Input::QueuePinch(delta); }
void HeadlessHost::Type(std::string text) { Input::QueueText(std::move(text)); }

void HeadlessHost::SetFocus(bool focused) {
    _pending.emplace_back([focused] { Application::NotifyPaused(!focused); });
}

void HeadlessHost::OpenLink(std::string url) {
    _pending.emplace_back([url = std::move(url)] { Application::NotifyDeepLink(url); });
}

void HeadlessHost::CloseWindow() {
    _pending.emplace_back([] { Application::Quit(); });
}

} // namespace Engine
