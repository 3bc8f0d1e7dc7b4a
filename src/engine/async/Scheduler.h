#pragma once
// Scheduler: the waiting points of tasks, resumed by the frame loop.
// Contract: a task waiting on a point of one timing is looked at once per Run of that timing, in the order the
// tasks started waiting; a wait that starts while Run is going is first looked at in the next Run. A wait that is
// woken (its token fired, or the one-shot result it waits for arrived) is not resumed inside the call that woke it
// (that would run the task in the middle of the canceller's or setter's call): it joins one ready queue, resumed at
// the next Run of any timing or ResumeCancelled, where a cancelled wait throws OperationCanceledError at its await.
// Every wait is known to the scheduler, those woken by a result too, so Shutdown() ends every waiting task that way
// and every wait begun while it runs ends at once: no frame outlives the engine.
// Misuse: calling Run from inside a task (it is not re-entrant: the inner call does nothing); waiting with a token
// from an owner that is gone and expecting the task to run on.
#include "engine/async/Cancellation.h"

#include <coroutine>

namespace Engine {

enum class FrameTiming { Update, LateUpdate, EndOfFrame };

namespace detail {

// The base of every awaitable that the scheduler resumes. It lives in the waiting coroutine's frame.
class FrameWait {
public:
    // A wait polled at every Run of its timing.
    FrameWait(FrameTiming timing, CancellationToken token);
    // A wait that is never polled: someone calls Wake() when it is over.
    explicit FrameWait(CancellationToken token);
    FrameWait(const FrameWait&) = delete;
    FrameWait& operator=(const FrameWait&) = delete;
    virtual ~FrameWait() = default;

    bool await_ready();
    void await_suspend(std::coroutine_handle<> handle);
    void await_resume();

    // Whether the wait is over; asked once per Run of its timing.
    virtual bool Poll() { return false; }
    // Whether the wait is over before it starts; most waits always suspend at least once.
    virtual bool ReadyAtOnce() { return false; }
    // Whether what the wait is for has gone with its owner; asked before destroyed objects are freed, so the task
    // unwinds (cancelled) while their memory is still there.
    virtual bool Abandoned() { return false; }

    // Ends the wait at the next Run; cancelled, it throws OperationCanceledError at the await.
    void Wake(bool cancelled = false);
    // Ends the wait here and now, for a wait whose awaiter resumes by transfer (WhenAny's winner).
    void ResumeNow();
    // For a Poll that finds the wait over because its owner has gone.
    void MarkCancelled() { _cancelled = true; }
    bool Cancelled() const { return _cancelled; }
    bool Woken() const { return _woken; }

private:
    friend struct SchedulerAccess;

    int _list;
    CancellationToken _token;
    CancellationRegistration _registration;
    std::coroutine_handle<> _handle;
    bool _cancelled = false;
    bool _woken = false;
};

} // namespace detail

namespace Scheduler {

// Resumes the woken waits, then the waits on this timing whose wait is over.
void Run(FrameTiming timing);
// Resumes, now, every woken wait and every abandoned one as cancelled. The scene calls this before it frees
// destroyed objects, so their tasks unwind while the objects' memory is still there.
void ResumeCancelled();
// Ends every waiting task with a cancellation; the scheduler is empty and usable again afterwards.
void Shutdown();
bool IsShuttingDown();
// Tasks now waiting on a point, of every timing, or on a result.
int WaitingCount();

} // namespace Scheduler

} // namespace Engine
