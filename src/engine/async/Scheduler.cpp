#include "engine/async/Scheduler.h"

#include <array>
#include <vector>

namespace Engine {
namespace {

struct State {
    std::array<std::vector<detail::FrameWait*>, 3> waiting;
    std::vector<std::coroutine_handle<>> soon;
    int cancelled = 0; // waits whose token fired and that still sit in a list
    bool running = false;
    bool stopping = false;
};

State& Get() {
    static State state;
    return state;
}

std::vector<detail::FrameWait*>& ListOf(FrameTiming timing) { return Get().waiting[static_cast<int>(timing)]; }

// Resumes the cancelled waits of every list and what was handed to ResumeSoon, until none is left.
void ResumeCancelledAndSoon() {
    State& state = Get();
    while (state.cancelled > 0 || !state.soon.empty()) {
        std::vector<detail::FrameWait*> ready;
        for (auto& list : state.waiting) {
            std::vector<detail::FrameWait*> kept;
            for (auto* wait : list)
                (wait->Cancelled() ? ready : kept).push_back(wait);
            list.swap(kept);
        }
        state.cancelled = 0;
        std::vector<std::coroutine_handle<>> soon;
        soon.swap(state.soon);
        for (auto* wait : ready)
            wait->Resume();
        for (auto handle : soon)
            handle.resume();
    }
}

} // namespace

namespace detail {

bool FrameWait::await_ready() {
    if (_token.IsCancellationRequested() || Scheduler::IsShuttingDown()) {
        _cancelled = true;
        return true;
    }
    return ReadyAtOnce();
}

void FrameWait::await_suspend(std::coroutine_handle<> handle) {
    _handle = handle;
    ListOf(_timing).push_back(this);
    _registration = _token.Register([this] {
        if (!_cancelled) {
            _cancelled = true;
            ++Get().cancelled;
        }
    });
}

void FrameWait::await_resume() {
    _registration.Unregister();
    if (_cancelled)
        throw OperationCanceledError();
}

} // namespace detail

namespace Scheduler {

void Run(FrameTiming timing) {
    State& state = Get();
    if (state.running)
        return;
    state.running = true;
    ResumeCancelledAndSoon();
    std::vector<detail::FrameWait*> current;
    current.swap(ListOf(timing));
    std::vector<detail::FrameWait*> kept;
    for (auto* wait : current) {
        if (wait->Cancelled()) {
            --state.cancelled;
            wait->Resume();
        } else if (wait->Poll()) {
            wait->Resume();
        } else {
            kept.push_back(wait);
        }
    }
    auto& list = ListOf(timing);
    list.insert(list.begin(), kept.begin(), kept.end());
    state.running = false;
}

void ResumeCancelled() { ResumeCancelledAndSoon(); }

void ResumeSoon(std::coroutine_handle<> handle) { Get().soon.push_back(handle); }

void Shutdown() {
    State& state = Get();
    state.stopping = true;
    for (;;) {
        bool any = !state.soon.empty();
        for (auto& list : state.waiting)
            for (auto* wait : list) {
                if (!wait->Cancelled()) {
                    wait->MarkCancelled();
                    ++state.cancelled;
                }
                any = true;
            }
        if (!any)
            break;
        ResumeCancelledAndSoon();
    }
    state.cancelled = 0;
    state.stopping = false;
}

bool IsShuttingDown() { return Get().stopping; }

int WaitingCount() {
    int count = 0;
    for (const auto& list : Get().waiting)
        count += static_cast<int>(list.size());
    return count;
}

} // namespace Scheduler
} // namespace Engine
