#pragma once
// WhenAll: a task that ends when every given task has ended.
// Contract: it waits for all of them even when one fails, then throws the first failure in argument order (a
// cancellation counts as a failure); with values it gives them in argument order.
// Misuse: passing tasks that wait on each other in a cycle.
#include "engine/async/Task.h"

#include <concepts>
#include <exception>
#include <vector>

namespace Engine {

inline Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr first;
    for (auto& task : tasks) {
        try {
            co_await std::move(task);
        } catch (...) {
            if (!first)
                first = std::current_exception();
        }
    }
    if (first)
        std::rethrow_exception(first);
}

template <typename T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::exception_ptr first;
    std::vector<T> values;
    values.reserve(tasks.size());
    for (auto& task : tasks) {
        try {
            values.push_back(co_await std::move(task));
        } catch (...) {
            if (!first)
                first = std::current_exception();
        }
    }
    if (first)
        std::rethrow_exception(first);
    co_return values;
}

template <typename... Rest>
    requires(std::same_as<Rest, Task<>> && ...)
Task<> WhenAll(Task<> first, Rest... rest) {
    std::vector<Task<>> tasks;
    tasks.push_back(std::move(first));
    (tasks.push_back(std::move(rest)), ...);
    return WhenAll(std::move(tasks));
}

} // namespace Engine
