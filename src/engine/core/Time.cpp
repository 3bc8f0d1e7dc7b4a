/*
 * Keeps one set of frame counters, which BeginFrame advances from a clock reading and the time
 * getters return unchanged until the next frame. Real time grows by the clamped elapsed time, game
 * time by that times the scale. Reset stores the reading the next BeginFrame measures from.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace Engine::Time {
namespace {

struct State {
    double last = 0;
    double now = 0;
    double realNow = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    int frame = 0;
    int targetFrameRate = 60;
    int vSyncCount = 1;
};

State& Get() {
    static State state;
    return state;
}

// A frame longer than this is a stall (a breakpoint, a suspended laptop); the game must not jump past it.
constexpr double MaxFrameSeconds = 1.0 / 3.0;

} // namespace

float DeltaTime() { return Get().delta; }
float UnscaledDeltaTime() { return Get().unscaledDelta; }
double Now() { return Get().now; }
double RealNow() { return Get().realNow; }
int FrameCount() { return Get().frame; }
float TimeScale() { return Get().scale; }
void SetTimeScale(float scale) { Get().scale = std::max(0.0f, scale); }
int TargetFrameRate() { return Get().targetFrameRate; }
void SetTargetFrameRate(int framesPerSecond) { Get().targetFrameRate = std::max(0, framesPerSecond); }
int VSyncCount() { return Get().vSyncCount; }
void SetVSyncCount(int count) { Get().vSyncCount = std::clamp(count, 0, 1); }

void BeginFrame(double clockSeconds) {
    State& s = Get();
    // A clock that ran backwards gives a frame of 0 s; a gap of 5 s counts as 1/3 s.
    const double elapsed = std::clamp(clockSeconds - s.last, 0.0, MaxFrameSeconds);
    // Keeps the raw reading, so time cut from a stall is not made up in later frames.
    s.last = clockSeconds;
    s.unscaledDelta = static_cast<float>(elapsed);
    s.delta = s.unscaledDelta * s.scale;
    s.realNow += elapsed;
    s.now += s.delta;
    ++s.frame;
}

void Reset(double clockSeconds) {
    const State kept = Get();
    // Fields not named here return to their defaults.
    Get() = State{.last = clockSeconds, .targetFrameRate = kept.targetFrameRate, .vSyncCount = kept.vSyncCount};
}

} // namespace Engine::Time
