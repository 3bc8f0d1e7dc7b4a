#pragma once
// Frame time, advanced once a frame by the frame loop from the installed clock.
namespace Engine::Time {

// Seconds of game time the last frame took: real time times the time scale.
float DeltaTime();
// Seconds of real time the last frame took. A frame counts at most a third of a second: after a stall (a breakpoint,
// a suspended laptop) the game goes on where it was instead of jumping past it.
float UnscaledDeltaTime();
// Game seconds since start.
double Now();
// Real seconds since start: the sum of the unscaled frame times, so real-time delays and tweens that ignore the time
// scale agree, also after a stall.
double RealNow();
int FrameCount();

float TimeScale();
void SetTimeScale(float scale);

// Frames a second the loop aims for; 0 means as fast as the display allows. The loop sleeps, it never spins.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
// Display refreshes a frame waits for when it is shown: 0 shows it at once (the loop's own pacing holds the
// rate), 1 waits for the next refresh. The window applies a change at its next swap.
int VSyncCount();
void SetVSyncCount(int count);

// Called by the frame loop at the start of a frame.
void BeginFrame(double clockSeconds);
// Back to frame 0 at time 0, scale 1; the clock reading given becomes the start.
void Reset(double clockSeconds);

} // namespace Engine::Time
