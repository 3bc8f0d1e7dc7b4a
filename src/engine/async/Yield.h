#pragma once
// Yield and NextFrame: give the frame back and go on later.
// Contract: Yield resumes at the next Run of its timing (later in this frame when that point has not come yet);
// NextFrame resumes at the first Run of its timing in a later frame. Both throw OperationCanceledError at the
// await once the token fires. Misuse: Yield(Update) in a loop that must run once per frame from an Update callback
// (use NextFrame, which never comes back in the same frame).
#include "engine/async/Scheduler.h"
#include "engine/core/Time.h"

namespace Engine {

class Yield final : public detail::FrameWait {
public:
    explicit Yield(FrameTiming timing = FrameTiming::Update, CancellationToken token = {})
        : FrameWait(timing, std::move(token)) {}
    explicit Yield(CancellationToken token) : Yield(FrameTiming::Update, std::move(token)) {}
    bool Poll() override { return true; }
};

class NextFrame final : public detail::FrameWait {
public:
    explicit NextFrame(FrameTiming timing = FrameTiming::Update, CancellationToken token = {})
        : FrameWait(timing, std::move(token)), _frame(Time::FrameCount()) {}
    explicit NextFrame(CancellationToken token) : NextFrame(FrameTiming::Update, std::move(token)) {}
    bool Poll() override { return Time::FrameCount() > _frame; }

private:
    int _frame;
};

} // namespace Engine
