/*
 * Drives the runtime with a headless host and checks what happens in which order around a start,
 * within a frame and at a stop. Component callbacks, tasks, frame steps and subscribers append
 * labels to one static trace, which the tests then compare or count. Start loads a registered
 * scene, Frame and RunFrames advance it, and Stop frees it and forgets the registration, so a
 * scene must be registered again before the next start. Start hooks and time settings are
 * process-wide, so the fixture sets them up anew for each test.
 */
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/Yield.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/StartHooks.h"
#include "engine/core/Time.h"
#include "engine/host/Application.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/Runtime.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Engine;

// Built at the first call and returned by reference, so all callers share one vector. It outlives
// a single test, which is why SetUp empties it.
std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}

// Writes its label into the trace each time the frame reaches its timing, until its token fires.
Task<> Follow(FrameTiming timing, std::string label, CancellationToken token) {
    // The loop has no exit of its own: the cancelled wait in Yield is what ends the coroutine.
    for (;;) {
        co_await Yield(timing, token);
        Trace().push_back(label);
    }
}

struct Recorder : Component {
    // Constructed minus destroyed recorders; 0 after a stop shows that the scene freed its
    // component.
    static inline int live = 0;
    Recorder() { ++live; }
    ~Recorder() override { --live; }

    void Start() override {
        Trace().push_back("Start");
        // The tasks start inside Start, in the first frame, and still get their labels into that
        // same frame. The destroy token ends them with the component; without it they would go on
        // waiting after a stop.
        Follow(FrameTiming::Update, "tasks", DestroyToken()).Forget();
        Follow(FrameTiming::LateUpdate, "late tasks", DestroyToken()).Forget();
        Follow(FrameTiming::EndOfFrame, "end of frame", DestroyToken()).Forget();
    }
    void Update() override {
        Trace().push_back("Update");
        if (Input::GetMouseButtonDown(0))
            Trace().push_back("pressed");
        if (Input::GetMouseButtonUp(0))
            Trace().push_back("released");
    }
    void LateUpdate() override { Trace().push_back("LateUpdate"); }
};

void RegisterScene() {
    SceneManager::Register("Test", [](Scene& scene) {
        // The inactive objects come before the recorder and add nothing to the trace, so the
        // labels of callbacks come from one component.
        for (int i = 0; i < 3; ++i)
            scene.CreateObject("hidden " + std::to_string(i)).SetActive(false);
        scene.CreateObject("recorder").AddComponent<Recorder>();
    });
}

FrameSteps TracingSteps() {
    FrameSteps steps;
    steps.draw = [] { Trace().push_back("draw"); };
    steps.firstShown = [] { Trace().push_back("first shown"); };
    return steps;
}

class RuntimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Trace().clear();
        StartHooks::Clear();
        Time::SetTargetFrameRate(60);
        Time::SetTimeScale(1);
        RegisterScene();
    }
    void TearDown() override {
        // The window test has stopped the runtime already, so Stop has to be harmless on a runtime
        // that is not running.
        _runtime.Stop();
        StartHooks::Clear();
        Time::SetTimeScale(1);
    }

    // Declared before the runtime, which is built with a reference to it: members are built in
    // this order and destroyed in reverse, so the host outlives the runtime.
    HeadlessHost _host;
    Runtime _runtime{_host, TracingSteps()};
};

TEST_F(RuntimeTest, StartHooksRunAroundTheFirstScene) {
    // Added in the reverse of the order expected below, so the trace shows that the phase decides
    // and not the order of adding.
    StartHooks::Add(StartHooks::Phase::AfterSceneLoad, [] { Trace().push_back("after"); });
    StartHooks::Add(StartHooks::Phase::BeforeSceneLoad, [] { Trace().push_back("before"); });
    StartHooks::Add(StartHooks::Phase::SubsystemRegistration, [] { Trace().push_back("registration"); });
    // The owner sits in the persistent scene, so it can exist before the start and hear of the
    // first load.
    SceneManager::SceneLoaded().Subscribe(SceneManager::Persistent().CreateObject("listener"),
                                          [](const std::string& name) { Trace().push_back("loaded " + name); });
    _runtime.Start("Test");
    EXPECT_EQ(Trace(), (std::vector<std::string>{"registration", "before", "loaded Test", "after"}));
}

TEST_F(RuntimeTest, AFrameRunsItsStepsInOrder) {
    _runtime.Start("Test");
    MainThread::Post([] { Trace().push_back("posted"); });
    _host.Press({10, 10});
    // The headless host skips drawing unless told otherwise, and without this line neither draw
    // nor first shown would appear.
    _host.SetDraws(true);
    _runtime.Frame();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"posted", "Start", "Update", "pressed", "tasks", "LateUpdate",
                                                 "late tasks", "draw", "first shown", "end of frame"}));
    _runtime.Frame();
    EXPECT_EQ(std::ranges::count(Trace(), "draw"), 2);
    EXPECT_EQ(std::ranges::count(Trace(), "first shown"), 1) << "once, after the first picture alone";
}

TEST_F(RuntimeTest, AHostThatDoesNotDrawSkipsOnlyTheDrawing) {
    _runtime.Start("Test");
    _runtime.Frame();
    EXPECT_EQ(std::ranges::count(Trace(), "draw"), 0);
    EXPECT_EQ(std::ranges::count(Trace(), "first shown"), 0) << "nothing was shown";
    EXPECT_EQ(std::ranges::count(Trace(), "end of frame"), 1);
}

TEST_F(RuntimeTest, ATapLandsAsAPressAndALaterRelease) {
    _runtime.Start("Test");
    _host.Press({5, 5});
    _host.Release({5, 5});
    // Two frames are needed, since a release queued with its press is held back to the next frame.
    _runtime.RunFrames(2);
    EXPECT_EQ(std::ranges::count(Trace(), "pressed"), 1);
    EXPECT_EQ(std::ranges::count(Trace(), "released"), 1);
    // Both searches run over the same vector and give the first match, so comparing the iterators
    // compares the order of the events.
    EXPECT_LT(std::ranges::find(Trace(), "pressed"), std::ranges::find(Trace(), "released"));
    const auto firstFrameEnd = std::ranges::find(Trace(), "end of frame");
    EXPECT_GT(std::ranges::find(Trace(), "released"), firstFrameEnd);
}

TEST_F(RuntimeTest, FramesFollowTheTargetRateAndTheTimeScale) {
    _runtime.Start("Test");
    Time::SetTargetFrameRate(30);
    _runtime.RunFrames(1); // the first frame starts at the start time
    _runtime.RunFrames(3);
    // One frame and then three at 30 a second put the host's clock at 4/30, about 0.133 s.
    EXPECT_NEAR(_host.Clock().Seconds(), 4.0 / 30, 1e-9);
    EXPECT_NEAR(Time::UnscaledDeltaTime(), 1.0 / 30, 1e-6);
    Time::SetTimeScale(0.5f);
    _runtime.RunFrames(1);
    // Half speed makes the scaled step 0.5/30, about 0.0167 s, while the unscaled step stays at
    // 1/30.
    EXPECT_NEAR(Time::DeltaTime(), 0.5 / 30, 1e-6);
    EXPECT_NEAR(Time::UnscaledDeltaTime(), 1.0 / 30, 1e-6);
}

TEST_F(RuntimeTest, ApplicationEventsArriveBeforeTheFrameUpdates) {
    _runtime.Start("Test");
    std::vector<Subscription> subscriptions;
    subscriptions.push_back(
        Application::PauseChanged().Subscribe([](bool paused) { Trace().push_back(paused ? "pause" : "resume"); }));
    subscriptions.push_back(
        Application::DeepLinkActivated().Subscribe([](const std::string& url) { Trace().push_back("link " + url); }));
    _host.SetFocus(false);
    _host.SetFocus(false); // no change, no event
    _host.OpenLink("plimvoke://start?level=3");
    _runtime.Frame();
    _host.SetFocus(true);
    _runtime.Frame();
    // Focus loss and link were queued before the first frame, and both arrive ahead of the
    // component's Start.
    EXPECT_EQ(Trace()[0], "pause");
    EXPECT_EQ(Trace()[1], "link plimvoke://start?level=3");
    EXPECT_EQ(Trace()[2], "Start");
    EXPECT_EQ(std::ranges::count(Trace(), "pause"), 1);
    EXPECT_EQ(std::ranges::count(Trace(), "resume"), 1);
    EXPECT_EQ(Application::AbsoluteUrl(), "plimvoke://start?level=3");
}

TEST_F(RuntimeTest, AFailingCallbackIsLoggedAndTheFrameGoesOn) {
    _runtime.Start("Test");
    std::vector<Subscription> subscriptions;
    subscriptions.push_back(Application::PauseChanged().Subscribe([](bool) { throw std::runtime_error("pause"); }));
    MainThread::Post([] { throw std::runtime_error("posted"); });
    MainThread::Post([] { Trace().push_back("second posted"); });
    _host.SetFocus(false);
    // Starts the count at zero, so the 2 below are the throwing subscriber and the first posted
    // call.
    Log::ResetErrorCount();
    _runtime.Frame();
    EXPECT_EQ(Log::ErrorCount(), 2);
    // A throwing post does not take the next one with it.
    EXPECT_EQ(Trace().front(), "second posted");
    EXPECT_EQ(Trace().back(), "end of frame");
    Log::ResetErrorCount();
}

TEST_F(RuntimeTest, ClosingTheWindowEndsRunAndStopsTheEngine) {
    _runtime.Start("Test");
    _runtime.RunFrames(3);
    _host.CloseWindow();
    _runtime.Run();
    EXPECT_FALSE(_runtime.IsRunning());
    EXPECT_EQ(Recorder::live, 0);
    EXPECT_EQ(Scheduler::WaitingCount(), 0) << "the recorder's tasks end with it";
    // Three frames from RunFrames and one from Run, which still completes a frame after the window
    // was closed.
    EXPECT_EQ(std::ranges::count(Trace(), "end of frame"), 4);
}

TEST_F(RuntimeTest, StartingAndStoppingManyTimesLeavesNothingBehind) {
    int registrations = 0;
    StartHooks::Add(StartHooks::Phase::SubsystemRegistration, [&] { ++registrations; });
    for (int run = 0; run < 50; ++run) {
        RegisterScene();
        _runtime.Start("Test");
        MainThread::Post([] { Trace().push_back("stale"); });
        _host.Press({1, 1});
        _runtime.RunFrames(2);
        MainThread::Post([] { Trace().push_back("stale"); }); // dropped by the stop
        _runtime.Stop();
        EXPECT_EQ(Recorder::live, 0);
        EXPECT_FALSE(SceneManager::Has("Test")) << "a stop forgets the scenes";
    }
    // The hook was added once, before the loop, and survives each stop, so 50 starts run it 50
    // times.
    EXPECT_EQ(registrations, 50);
    // Each round posts twice: the first call runs in the next frame, the second is dropped, which
    // leaves 50 of 100.
    EXPECT_EQ(std::ranges::count(Trace(), "stale"), 50) << "only what was posted while running ran";
}

// A one-shot result kept outside the engine, like the HTTP client's table of requests.
TaskCompletionSource<int>& Pending() {
    static TaskCompletionSource<int> pending;
    return pending;
}

// Awaits the kept result; what runs after the await touches the component, which a stop has freed.
struct Asker : Component {
    // Static, because the test reads the counters after the stop has freed the component.
    static inline int answered = 0;
    static inline int ended = 0;
    int asked = 1;
    void Start() override { Ask(this).Forget(); }
    static Task<> Ask(Asker* self) {
        try {
            self->asked += co_await Pending().Task();
            ++answered;
        } catch (const OperationCanceledError&) {
            ++ended;
            // Thrown on so that the task itself ends as cancelled and not as finished.
            throw;
        }
    }
};

TEST_F(RuntimeTest, AWaitForAResultKeptOutsideTheEngineEndsAtStopAndNothingResumesInTheNextStart) {
    Asker::answered = Asker::ended = 0;
    SceneManager::Register("Asking", [](Scene& scene) { scene.CreateObject("asker").AddComponent<Asker>(); });
    _runtime.Start("Asking");
    _runtime.RunFrames(2);
    _runtime.Stop();
    // Nobody has answered the pending source yet, so it is the stop that ended this wait.
    EXPECT_EQ(Asker::ended, 1) << "the wait outlived the engine's stop";
    EXPECT_EQ(Scheduler::WaitingCount(), 0);
    RegisterScene();
    _runtime.Start("Test");
    Pending().SetResult(5); // the late answer, in the next start
    // Gives a wrongly kept continuation two frames in which to run and show up in the count.
    _runtime.RunFrames(2);
    EXPECT_EQ(Asker::answered, 0) << "a frame of the last start resumed on its freed owner";
    // The source is static and now holds a result; a fresh one lets the test be repeated in the
    // same process.
    Pending() = TaskCompletionSource<int>();
}

} // namespace
