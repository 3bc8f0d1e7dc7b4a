#include "engine/core/MainThread.h"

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
    for (auto& callback : batch)
        callback();
}

void Clear() {
    Queue& queue = Get();
    std::lock_guard lock(queue.mutex);
    queue.callbacks.clear();
}

} // namespace Engine::MainThread
