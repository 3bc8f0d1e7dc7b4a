#pragma once
// Scheduler: the waiting points of tasks, resumed by the frame loop.
// Contract: a task waiting on a point of one timing is looked at once per Run of that timing, in the order the
// tasks started waiting; a wait that starts while Run is going is first looked at in the next Run. A wait whose
// token fires is not resumed inside Cancel() (that would run the task in the middle of the canceller's call): it is
// resumed at the next Run of any timing, where OperationCanceledError is thrown at its await. Shutdown() ends every
// waiting task that way, and every wait begun while it runs ends at once, so no frame outlives the engine.
// Misuse: calling Run from inside a task (it is not re-entrant); waiting with a token from an owner that is gone
// and expecting the task to run on.
#include "engine/async/Cancellation.h"

#include <coroutine>

namespace Engine {

enum class FrameTiming { Update, LateUpdate, EndOfFrame };

namespace detail {

// The base of every awaitable that the scheduler resumes. It lives in the waiting coroutine's frame.
class FrameWait {
public:
    FrameWait(FrameTiming timing, CancellationToken token) : _timing(timing), _token(std::move(token)) {}
    FrameWait(const FrameWait&) = delete;
    FrameWait& operator=(const FrameWait&) = delete;
    virtual ~FrameWait() = default;

    bool await_ready();
    void await_suspend(std::coroutine_handle<> handle);
    void await_resume();

    // Whether the wait is over; asked once per Run of its timing.
    virtual bool Poll() = 0;
    // Whether the wait is over before it starts; most waits always suspend at least once.
    virtual bool ReadyAtOnce() { return false; }

    bool Cancelled() const { return _cancelled; }
    void MarkCancelled() { _cancelled = true; }
    void Resume() { _handle.resume(); }

private:
    FrameTiming _timing;
    CancellationToken _token;
    CancellationRegistration _registration;
    std::coroutine_handle<> _handle;
    bool _cancelled = false;
};

} // namespace detail

namespace Scheduler {

// Resumes the tasks waiting on this timing whose wait is over, after those whose token has fired.
void Run(FrameTiming timing);
// Resumes, now, every wait whose token has fired. The scene calls this before it frees destroyed objects, so their
// tasks unwind while the objects' memory is still there.
void ResumeCancelled();
// Resumes a suspended coroutine at the next Run of any timing (one-shot results use this).
void ResumeSoon(std::coroutine_handle<> handle);
// Ends every waiting task with a cancellation; the scheduler is empty and usable again afterwards.
void Shutdown();
bool IsShuttingDown();
// Tasks now waiting on a point, of every timing.
int WaitingCount();

} // namespace Scheduler

} // namespace Engine
