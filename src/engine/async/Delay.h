#pragma once
// Delay and DelayFrames: wait for a span of time or a number of frames.
// Contract: Delay counts game seconds (scaled by the time scale, so a paused game waits) or, with
// DelayType::Realtime, real seconds, both read from Engine::Time; it resumes at the first Run of its timing at
// which the span has passed, and always suspends at least once. DelayFrames resumes at the n-th Run of its
// timing from now (at least one). Both throw OperationCanceledError at the await once the token fires.
// Misuse: measuring real durations with the scaled kind; expecting sub-frame precision.
#include "engine/async/Scheduler.h"
#include "engine/core/Time.h"

namespace Engine {

enum class DelayType { Scaled, Realtime };

class Delay final : public detail::FrameWait {
public:
    Delay(double seconds, CancellationToken token = {}, DelayType type = DelayType::Scaled,
          FrameTiming timing = FrameTiming::Update)
        : FrameWait(timing, std::move(token)), _type(type), _end(Now(type) + seconds) {}
    bool Poll() override { return Now(_type) >= _end; }

private:
    static double Now(DelayType type) { return type == DelayType::Scaled ? Time::Now() : Time::RealNow(); }

    DelayType _type;
    double _end;
};

class DelayFrames final : public detail::FrameWait {
public:
    explicit DelayFrames(int frames, CancellationToken token = {}, FrameTiming timing = FrameTiming::Update)
        : FrameWait(timing, std::move(token)), _left(frames) {}
    bool Poll() override { return --_left <= 0; }

private:
    int _left;
};

} // namespace Engine
