#pragma once
// WaitUntil and WaitWhile: wait on a condition, asked once per Run of the timing.
// Contract: a condition that already holds (WaitUntil) or already fails (WaitWhile) does not suspend; otherwise the
// task resumes at the first Run at which it holds or fails. An error thrown by the condition is thrown at the
// await. Throws OperationCanceledError at the await once the token fires.
// Misuse: a condition that reads an object which may be destroyed meanwhile without checking its Ref.
#include "engine/async/Scheduler.h"

#include <exception>
#include <functional>

namespace Engine {

namespace detail {
class ConditionWait : public FrameWait {
public:
    ConditionWait(std::function<bool()> condition, bool until, FrameTiming timing, CancellationToken token)
        : FrameWait(timing, std::move(token)), _condition(std::move(condition)), _until(until) {}
    bool ReadyAtOnce() override { return Poll(); }
    bool Poll() override {
        try {
            return _condition() == _until;
        } catch (...) {
            _error = std::current_exception();
            return true;
        }
    }
    void await_resume() {
        FrameWait::await_resume();
        if (_error)
            std::rethrow_exception(_error);
    }

private:
    std::function<bool()> _condition;
    bool _until;
    std::exception_ptr _error;
};
} // namespace detail

class WaitUntil final : public detail::ConditionWait {
public:
    explicit WaitUntil(std::function<bool()> condition, CancellationToken token = {},
                       FrameTiming timing = FrameTiming::Update)
        : ConditionWait(std::move(condition), true, timing, std::move(token)) {}
};

class WaitWhile final : public detail::ConditionWait {
public:
    explicit WaitWhile(std::function<bool()> condition, CancellationToken token = {},
                       FrameTiming timing = FrameTiming::Update)
        : ConditionWait(std::move(condition), false, timing, std::move(token)) {}
};

} // namespace Engine
