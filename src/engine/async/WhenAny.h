#pragma once
// WhenAny: a task that ends as soon as the first of the given tasks ends.
// Contract: it gives the zero-based position of the first task to end and, for tasks with values, its value: a
// list of tasks of one type gives (position, value); separate tasks of value types give (position, one slot per
// task) with the winner's slot filled and the others default; a task with a value beside one without gives
// (whether the left one won, its value). When the first task to end failed or was cancelled, WhenAny throws that.
// Tasks that had ended before the call are looked at in argument order, so the lowest position wins. The others
// run on untouched; what they do later is ignored, except a real failure, which is logged as for any task nobody
// awaits. The wait for the first is the scheduler's, so it ends cancelled at the engine's stop.
// Misuse: expecting WhenAny to stop the losers (cancel their token yourself); an empty list (an error).
#include "engine/async/Scheduler.h"
#include "engine/async/Task.h"

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

namespace Engine {

namespace detail {

template <typename Result>
struct AnyState {
    Result result{};
    int winner = -1;
    std::exception_ptr error;

    // The awaiter of the whole, resumed by the first task to end.
    class Wait final : public FrameWait {
    public:
        explicit Wait(AnyState& state) : FrameWait(CancellationToken{}), _state(state) {}
        ~Wait() override {
            if (_state.waiting == this)
                _state.waiting = nullptr;
        }
        bool ReadyAtOnce() override { return _state.Decided(); }
        void await_suspend(std::coroutine_handle<> handle) {
            _state.waiting = this;
            FrameWait::await_suspend(handle);
        }

    private:
        AnyState& _state;
    };
    Wait* waiting = nullptr;

    bool Decided() const { return winner >= 0; }
    void Decide(int index) {
        winner = index;
        if (Wait* wait = std::exchange(waiting, nullptr))
            wait->ResumeNow();
    }
};

// Watches one task; the first to end decides. Store writes the winner's value into the result.
template <typename Result, typename T, typename Store>
Task<> WatchAny(Task<T> task, std::shared_ptr<AnyState<Result>> state, int index, Store store) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            if (!state->Decided()) {
                store(state->result);
                state->Decide(index);
            }
        } else {
            T value = co_await std::move(task);
            if (!state->Decided()) {
                store(state->result, std::move(value));
                state->Decide(index);
            }
        }
    } catch (...) {
        if (!state->Decided()) {
            state->error = std::current_exception();
            state->Decide(index);
        } else {
            // A loser's failure has nobody to await it; the watcher's own report logs it unless it is a
            // cancellation.
            throw;
        }
    }
}

template <typename Result>
Task<Result> AwaitAny(std::shared_ptr<AnyState<Result>> state) {
    co_await typename AnyState<Result>::Wait{*state};
    if (state->error)
        std::rethrow_exception(state->error);
    co_return std::move(state->result);
}

template <typename Result, typename T, typename Store>
void Watch(Task<T>& task, const std::shared_ptr<AnyState<Result>>& state, int index, Store store) {
    WatchAny<Result>(std::move(task), state, index, store).Forget();
}

} // namespace detail

// (position) of a list of tasks without values.
inline Task<int> WhenAny(std::vector<Task<>> tasks) {
    if (tasks.empty())
        throw std::invalid_argument("WhenAny needs at least one task");
    auto state = std::make_shared<detail::AnyState<int>>();
    for (int i = 0; i < static_cast<int>(tasks.size()); ++i)
        detail::Watch(tasks[i], state, i, [i](int& result) { result = i; });
    return detail::AwaitAny(state);
}

template <typename... Rest>
    requires(std::same_as<Rest, Task<>> && ...)
Task<int> WhenAny(Task<> first, Task<> second, Rest... rest) {
    std::vector<Task<>> tasks;
    tasks.push_back(std::move(first));
    tasks.push_back(std::move(second));
    (tasks.push_back(std::move(rest)), ...);
    return WhenAny(std::move(tasks));
}

// (position, value) of a list of tasks of one value type.
template <typename T>
    requires(!std::is_void_v<T>)
Task<std::pair<int, T>> WhenAny(std::vector<Task<T>> tasks) {
    if (tasks.empty())
        throw std::invalid_argument("WhenAny needs at least one task");
    auto state = std::make_shared<detail::AnyState<std::pair<int, T>>>();
    for (int i = 0; i < static_cast<int>(tasks.size()); ++i)
        detail::Watch(tasks[i], state, i, [i](std::pair<int, T>& result, T value) { result = {i, std::move(value)}; });
    return detail::AwaitAny(state);
}

// (whether the left task won, its value) of a task with a value and one without.
template <typename T>
    requires(!std::is_void_v<T>)
Task<std::pair<bool, T>> WhenAny(Task<T> left, Task<> right) {
    auto state = std::make_shared<detail::AnyState<std::pair<bool, T>>>();
    detail::Watch(left, state, 0, [](std::pair<bool, T>& result, T value) { result = {true, std::move(value)}; });
    detail::Watch(right, state, 1, [](std::pair<bool, T>&) {});
    return detail::AwaitAny(state);
}

// (position, one slot per task) of separate tasks with values.
template <typename T1, typename T2, typename... Ts>
    requires(!std::is_void_v<T1> && !std::is_void_v<T2> && (!std::is_void_v<Ts> && ...))
Task<std::tuple<int, T1, T2, Ts...>> WhenAny(Task<T1> task1, Task<T2> task2, Task<Ts>... rest) {
    using Result = std::tuple<int, T1, T2, Ts...>;
    auto state = std::make_shared<detail::AnyState<Result>>();
    auto tasks = std::forward_as_tuple(task1, task2, rest...);
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (detail::Watch(std::get<I>(tasks), state, static_cast<int>(I),
                       [](Result& result, auto value) {
                           std::get<0>(result) = static_cast<int>(I);
                           std::get<I + 1>(result) = std::move(value);
                       }),
         ...);
    }(std::index_sequence_for<T1, T2, Ts...>{});
    return detail::AwaitAny(state);
}

} // namespace Engine
