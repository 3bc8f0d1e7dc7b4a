#include "engine/core/MainThread.h"

#include "engine/core/Log.h"

#include <mutex>
#include <vector>

namespace Engine::MainThread {
namespace {

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> callbacks;
};

Queue& Get() {
    static Queue queue;
    return queue;
}

} // namespace

void Post(std::function<void()> callback) {
    Queue& queue = Get();
    std::lock_guard lock(queue.mutex);
    queue.callbacks.push_back(std::move(callback));
}

void RunPosted() {
    std::vector<std::function<void()>> batch;
    {
        Queue& queue = Get();
        std::lock_guard lock(queue.mutex);
        batch.swap(queue.callbacks);
    }
    // One failing callback is logged; the others still run, since each may be the only answer to its request.
    for (auto& callback : batch) {
        try {
            callback();
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }
}

void Clear() {
    Queue& queue = Get();
    std::lock_guard lock(queue.mutex);
    queue.callbacks.clear();
}

} // namespace Engine::MainThread
