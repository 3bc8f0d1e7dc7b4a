#pragma once
// Runtime: the frame loop. Start runs the start hooks around building the first scene; Frame runs one frame in the
// engine's order: posted callbacks, input and application events, Start, Update, tasks and tweens, LateUpdate,
// late tasks, drawing, end-of-frame tasks, destruction and scene loads. Run repeats frames until the game quits,
// sleeping to the target frame rate. Stop drops every scene, task, tween and queued callback, so the next Start
// begins afresh in the same process. Application state (the launch link) set before Start is kept.
// Misuse: registering scenes only once per process (Stop forgets them, so register them before every Start).
#include "engine/host/Host.h"

#include <functional>
#include <string>

namespace Engine {

// What the frame loop leaves to its owner; each may be empty.
struct FrameSteps {
    std::function<void()> draw = {}; // only on frames the host draws
    // Once, after the first picture is shown and before the frame's end: what that picture does not need.
    std::function<void()> firstShown = {};
};

class Runtime {
public:
    Runtime(Host& host, FrameSteps steps);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    void Start(const std::string& firstScene);
    void Frame();
    // Frames until Application::Quit, then Stop.
    void Run();
    // Up to count frames, each followed by the wait to the target frame rate; fewer when the game quits.
    void RunFrames(int count);
    void Stop();

    bool IsRunning() const { return _running; }

private:
    Host& _host;
    FrameSteps _steps;
    bool _running = false;
    bool _shown = false;
};

} // namespace Engine
