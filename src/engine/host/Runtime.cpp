#include "engine/host/Runtime.h"

#include "engine/async/Scheduler.h"
#include "engine/async/Tweens.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/core/Clock.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/StartHooks.h"
#include "engine/core/Time.h"
#include "engine/host/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"

#include <utility>

namespace Engine {
namespace {

// A step that throws is logged and the frame goes on, as a component's callback does.
void RunStep(const std::function<void()>& step) {
    if (!step)
        return;
    try {
        step();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

// When frames run without a target rate, the loop still yields this long so the host can breathe.
constexpr double UnlimitedFrameSeconds = 1.0 / 240.0;

} // namespace

Runtime::Runtime(Host& host, FrameSteps steps) : _host(host), _steps(std::move(steps)) {}

Runtime::~Runtime() {
    if (_running)
        Stop();
}

void Runtime::Start(const std::string& firstScene) {
    if (_running)
        Stop();
    _running = true;
    _shown = false;
    Time::Reset(Clock::Current().Seconds());
    Input::Reset();
    CanvasSystem::Reset();
    StartHooks::Run(StartHooks::Phase::SubsystemRegistration);
    StartHooks::Run(StartHooks::Phase::BeforeSceneLoad);
    SceneManager::LoadNow(firstScene);
    StartHooks::Run(StartHooks::Phase::AfterSceneLoad);
}

void Runtime::Frame() {
    Time::BeginFrame(Clock::Current().Seconds());
    MainThread::RunPosted();
    RunStep([this] { _host.PollEvents(); });
    Input::BeginFrame();
    RunStep(EventSystem::ProcessInput);
    SceneManager::RunStart();
    SceneManager::RunUpdate();
    Scheduler::Run(FrameTiming::Update);
    Tweens::Update();
    SceneManager::RunLateUpdate();
    Scheduler::Run(FrameTiming::LateUpdate);
    if (_host.Draws()) {
        RunStep(_steps.draw);
        RunStep([this] { _host.Present(); });
        // Start-up time is measured to this line (tools/measure).
        if (!std::exchange(_shown, true)) {
            Log::Info("First frame shown");
            RunStep(_steps.firstShown);
        }
    }
    Scheduler::Run(FrameTiming::EndOfFrame);
    SceneManager::RunEndOfFrame();
}

void Runtime::Run() {
    while (_running && !Application::IsQuitting())
        RunFrames(1);
    Stop();
}

void Runtime::RunFrames(int count) {
    for (int i = 0; i < count && _running && !Application::IsQuitting(); ++i) {
        const double start = Clock::Current().Seconds();
        Frame();
        const int rate = Time::TargetFrameRate();
        _host.WaitUntil(start + (rate > 0 ? 1.0 / rate : UnlimitedFrameSeconds));
    }
}

void Runtime::Stop() {
    if (!_running)
        return;
    _running = false;
    // Tasks end first, while their owners still exist; then the scenes, and whatever their OnDestroy started.
    Scheduler::Shutdown();
    Tweens::Shutdown();
    SceneManager::Shutdown();
    Scheduler::Shutdown();
    Tweens::Shutdown();
    Templates::Clear();
    MainThread::Clear();
    Input::Reset();
    Application::Reset();
    Log::Info("Engine stopped");
}

} // namespace Engine
