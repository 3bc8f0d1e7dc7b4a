#pragma once
// TaskCompletionSource<T>: a one-shot result that tasks wait for and someone else sets.
// Contract: the first SetResult wins; later ones are ignored (TrySetResult says whether it won). Any number of tasks
// may await it, before or after it is set. Waiting tasks are resumed at the scheduler's next run, never inside the
// setter's call. Copies share the one result; when the last copy is dropped unset, the waiting tasks end with
// OperationCanceledError, so nothing waits for a result nobody can give. A task made with its owner's token ends
// cancelled when that fires, and every waiting task ends so at the scheduler's shutdown, set or not.
// Misuse: keeping a copy alive "just in case" without a token (its waiters then wait until the engine stops).
#include "engine/async/Scheduler.h"
#include "engine/async/Task.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace Engine {

template <typename T = void>
class TaskCompletionSource {
    using Stored = std::conditional_t<std::is_void_v<T>, bool, T>;

    class Wait;

    struct State {
        std::optional<Stored> value;
        std::exception_ptr error;
        bool done = false;
        std::vector<Wait*> waiting;

        bool Finish() {
            if (done)
                return false;
            done = true;
            for (Wait* wait : std::exchange(waiting, {}))
                wait->Wake();
            return true;
        }
    };

    // Waits for the result; woken by Finish, or cancelled by its token or the scheduler's shutdown.
    class Wait final : public detail::FrameWait {
    public:
        Wait(std::shared_ptr<State> state, CancellationToken token)
            : FrameWait(std::move(token)), _state(std::move(state)) {}
        ~Wait() override { std::erase(_state->waiting, this); }
        bool ReadyAtOnce() override { return _state->done; }
        void await_suspend(std::coroutine_handle<> handle) {
            _state->waiting.push_back(this);
            FrameWait::await_suspend(handle);
        }

    private:
        std::shared_ptr<State> _state;
    };

    // Cancels the waiters when the last source copy goes without a result.
    struct Owner {
        std::shared_ptr<State> state = std::make_shared<State>();
        Owner() = default;
        Owner(const Owner&) = delete;
        Owner& operator=(const Owner&) = delete;
        ~Owner() {
            if (!state->done) {
                state->error = std::make_exception_ptr(OperationCanceledError());
                state->Finish();
            }
        }
    };

    static Engine::Task<T> Await(std::shared_ptr<State> state, CancellationToken token) {
        co_await Wait{state, std::move(token)};
        if (state->error)
            std::rethrow_exception(state->error);
        if constexpr (!std::is_void_v<T>) {
            if (const std::optional<Stored>& value = state->value)
                co_return *value; // a copy: every task of the source gets the result
            throw std::logic_error("TaskCompletionSource: finished without a value");
        }
    }

public:
    TaskCompletionSource() = default;

    // A task that ends with the result, or cancelled with the token; each call gives a task of its own.
    Engine::Task<T> Task(CancellationToken token = {}) const { return Await(_owner->state, std::move(token)); }

    bool IsCompleted() const { return _owner->state->done; }

    template <typename U = Stored>
        requires(!std::is_void_v<T>)
    bool TrySetResult(U&& value) {
        State& state = *_owner->state;
        if (state.done)
            return false;
        state.value.emplace(std::forward<U>(value));
        return state.Finish();
    }
    bool TrySetResult()
        requires std::is_void_v<T>
    {
        State& state = *_owner->state;
        if (state.done)
            return false;
        state.value.emplace(true);
        return state.Finish();
    }

    template <typename... U>
    void SetResult(U&&... value) {
        TrySetResult(std::forward<U>(value)...);
    }

private:
    std::shared_ptr<Owner> _owner = std::make_shared<Owner>();
};

} // namespace Engine
