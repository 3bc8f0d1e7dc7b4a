#pragma once
// Task<T> and Task<>: the engine's coroutines.
// Contract: a task starts running at once, inside the call that makes it, and may finish without ever suspending.
// Awaiting a finished task does not suspend; a task that finishes resumes its awaiter by symmetric transfer, so long
// chains and loops of synchronous completions use no stack. Dropping the handle of a running task lets it run on
// (fire and forget); its frame frees itself when it ends, or, when another task awaits it, once that awaiter has
// taken the result; an error nobody awaited is logged. A cancellation
// (OperationCanceledError) is an ending, not an error, and is never logged.
// Misuse: awaiting one task from two places at once (it has one awaiter); taking arguments by reference or
// pointer into a coroutine that outlives the caller (take them by value); a coroutine lambda with captures (the
// captures die with the lambda object while the frame lives on: write a free or static function instead).
#include "engine/async/Cancellation.h"

#include <coroutine>
#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

namespace Engine {

template <typename T = void>
class Task;

namespace detail {

class PromiseBase {
public:
    std::suspend_never initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <typename Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) noexcept {
            PromiseBase& promise = self.promise();
            if (promise._continuation)
                return promise._continuation;
            if (promise._detached) {
                promise.ReportIfUnobserved();
                self.destroy();
            }
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }

    void unhandled_exception() noexcept;

    void SetContinuation(std::coroutine_handle<> continuation) {
        if (_continuation)
            throw std::logic_error("a task can be awaited from one place only");
        _continuation = continuation;
    }
    void Detach() { _detached = true; }
    bool Detached() const { return _detached; }
    bool Faulted() const { return _error != nullptr; }
    bool Canceled() const { return _canceled; }
    // Logs the error if nobody has looked at it and it is not a cancellation.
    void ReportIfUnobserved() noexcept;

protected:
    void RethrowIfFaulted() {
        if (_error) {
            _observed = true;
            std::rethrow_exception(_error);
        }
    }

private:
    std::coroutine_handle<> _continuation;
    std::exception_ptr _error;
    bool _detached = false;
    bool _canceled = false;
    bool _observed = false;
};

template <typename T>
class Promise final : public PromiseBase {
public:
    Task<T> get_return_object() noexcept;
    template <typename U>
    void return_value(U&& value) {
        _value.emplace(std::forward<U>(value));
    }
    T Take() { return std::move(Stored()); }
    T Copy() { return Stored(); }

private:
    T& Stored() {
        RethrowIfFaulted();
        if (!_value)
            throw std::logic_error("the task's value was read before it finished");
        return *_value;
    }

    std::optional<T> _value;
};

template <>
class Promise<void> final : public PromiseBase {
public:
    Task<void> get_return_object() noexcept;
    void return_void() noexcept {}
    void Take() { RethrowIfFaulted(); }
    void Copy() { RethrowIfFaulted(); }
};

} // namespace detail

template <typename T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::Promise<T>;
    using Handle = std::coroutine_handle<promise_type>;
    using ValueType = T;

    // An empty task, standing for nothing; awaiting it is an error.
    Task() = default;
    explicit Task(Handle handle) : _handle(handle) {}
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            _handle = std::exchange(other._handle, nullptr);
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Release(); }

    bool IsValid() const { return static_cast<bool>(_handle); }
    bool IsCompleted() const { return _handle && _handle.done(); }
    bool IsFaulted() const { return IsCompleted() && _handle.promise().Faulted() && !_handle.promise().Canceled(); }
    bool IsCanceled() const { return IsCompleted() && _handle.promise().Canceled(); }
    bool IsCompletedSuccessfully() const { return IsCompleted() && !_handle.promise().Faulted(); }

    // The value of a finished task; rethrows its error. Reading a running task is an error.
    T Result() const {
        if (!IsCompleted())
            throw std::logic_error("the task has not finished");
        return _handle.promise().Copy();
    }

    // Lets the task run on by itself; the same as dropping the handle, said out loud.
    void Forget() { Release(); }

    auto operator co_await() && { return Awaiter<true>{Checked()}; }
    auto operator co_await() & { return Awaiter<false>{Checked()}; }

private:
    template <bool Move>
    struct Awaiter {
        Handle handle;
        bool await_ready() const noexcept { return handle.done(); }
        void await_suspend(std::coroutine_handle<> awaiting) { handle.promise().SetContinuation(awaiting); }
        T await_resume() {
            // The handle was dropped while this awaited it: the awaiter is the last to look at the frame.
            struct FreeIfDropped {
                Handle handle;
                ~FreeIfDropped() {
                    if (handle.promise().Detached())
                        handle.destroy();
                }
            } free{handle};
            if constexpr (Move)
                return handle.promise().Take();
            else
                return handle.promise().Copy();
        }
    };

    Handle Checked() const {
        if (!_handle)
            throw std::logic_error("an empty task was awaited");
        return _handle;
    }

    void Release() {
        if (!_handle)
            return;
        if (_handle.done()) {
            _handle.promise().ReportIfUnobserved();
            _handle.destroy();
        } else {
            _handle.promise().Detach();
        }
        _handle = nullptr;
    }

    Handle _handle;
};

namespace detail {
template <typename T>
Task<T> Promise<T>::get_return_object() noexcept {
    return Task<T>(std::coroutine_handle<Promise<T>>::from_promise(*this));
}
inline Task<void> Promise<void>::get_return_object() noexcept {
    return Task<void>(std::coroutine_handle<Promise<void>>::from_promise(*this));
}
} // namespace detail

// Tasks that have already finished.
inline Task<> CompletedTask() { co_return; }
template <typename T>
Task<T> FromResult(T value) {
    co_return value;
}
} // namespace Engine
