#include "engine/async/Scheduler.h"

#include <algorithm>
#include <array>
#include <vector>

namespace Engine {
namespace detail {

// One list per timing, and one of the waits nobody polls. A wait leaves its list by having its slot emptied, so a
// Run walking the list by index is never disturbed; the empty slots go when no Run is walking.
struct SchedulerAccess {
    static constexpr int Unpolled = 3;

    struct State {
        std::array<std::vector<FrameWait*>, 4> lists;
        std::vector<FrameWait*> ready; // woken, in the order they were woken
        bool running = false;
        bool stopping = false;
        bool holes = false;
    };

    static State& Get() {
        static State state;
        return state;
    }

    static void Leave(FrameWait& wait) {
        State& state = Get();
        auto& list = state.lists[wait._list];
        const auto found = std::find(list.begin(), list.end(), &wait);
        if (found != list.end()) {
            *found = nullptr;
            state.holes = true;
        }
    }

    static void Compact() {
        State& state = Get();
        if (state.running || !state.holes)
            return;
        for (auto& list : state.lists)
            std::erase(list, nullptr);
        state.holes = false;
    }

    static void Resume(FrameWait& wait) { wait._handle.resume(); }

    // Resumes what is woken, and what it wakes, until nothing is.
    static void ResumeReady() {
        State& state = Get();
        while (!state.ready.empty()) {
            std::vector<FrameWait*> ready;
            ready.swap(state.ready);
            for (FrameWait* wait : ready)
                Leave(*wait);
            for (FrameWait* wait : ready)
                Resume(*wait);
        }
        Compact();
    }

    static void WakeAbandoned() {
        for (auto& list : Get().lists)
            for (std::size_t i = 0; i < list.size(); ++i)
                if (FrameWait* wait = list[i]; wait && !wait->_woken && wait->Abandoned())
                    wait->Wake(true);
    }

    static bool CancelAll() {
        bool any = false;
        for (auto& list : Get().lists)
            for (FrameWait* wait : list)
                if (wait) {
                    wait->Wake(true);
                    any = true;
                }
        return any;
    }
};

using Access = SchedulerAccess;

FrameWait::FrameWait(FrameTiming timing, CancellationToken token)
    : _list(static_cast<int>(timing)), _token(std::move(token)) {}

FrameWait::FrameWait(CancellationToken token) : _list(Access::Unpolled), _token(std::move(token)) {}

bool FrameWait::await_ready() {
    if (_token.IsCancellationRequested() || Scheduler::IsShuttingDown()) {
        _cancelled = true;
        return true;
    }
    return ReadyAtOnce();
}

void FrameWait::await_suspend(std::coroutine_handle<> handle) {
    _handle = handle;
    Access::Get().lists[_list].push_back(this);
    _registration = _token.Register([this] { Wake(true); });
}

void FrameWait::await_resume() {
    _registration.Unregister();
    if (_cancelled)
        throw OperationCanceledError();
}

void FrameWait::Wake(bool cancelled) {
    // A cancellation that comes after a result but before the resume still wins: the owner has gone.
    _cancelled = _cancelled || cancelled;
    if (_woken || !_handle)
        return;
    _woken = true;
    Access::Get().ready.push_back(this);
}

void FrameWait::ResumeNow() {
    if (_woken || !_handle)
        return;
    _woken = true;
    Access::Leave(*this);
    Access::Compact();
    _handle.resume();
}

} // namespace detail

namespace Scheduler {

void Run(FrameTiming timing) {
    auto& state = detail::Access::Get();
    if (state.running)
        return;
    detail::Access::ResumeReady();
    state.running = true;
    auto& list = state.lists[static_cast<int>(timing)];
    // Fixed before the loop: waits begun while it runs are first looked at in the next Run.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        detail::FrameWait* wait = list[i];
        if (!wait || wait->Woken() || !wait->Poll())
            continue;
        list[i] = nullptr;
        state.holes = true;
        detail::Access::Resume(*wait);
    }
    state.running = false;
    detail::Access::Compact();
}

void ResumeCancelled() {
    detail::Access::WakeAbandoned();
    detail::Access::ResumeReady();
}

void Shutdown() {
    auto& state = detail::Access::Get();
    state.stopping = true;
    while (detail::Access::CancelAll() || !state.ready.empty())
        detail::Access::ResumeReady();
    state.stopping = false;
}

bool IsShuttingDown() { return detail::Access::Get().stopping; }

int WaitingCount() {
    int count = 0;
    for (const auto& list : detail::Access::Get().lists)
        count += static_cast<int>(std::count_if(list.begin(), list.end(), [](auto* wait) { return wait != nullptr; }));
    return count;
}

} // namespace Scheduler
} // namespace Engine
