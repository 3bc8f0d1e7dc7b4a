#pragma once
// ObjectPool: reusable scene objects (cells, coins) handed out and taken back instead of made and destroyed.
// Create makes a new one when the pool is empty; Take and Release run as one leaves and comes back; Clear runs
// for each object the pool lets go (when over its maximum, or on Clear). Releasing an object twice throws, since
// it would later be handed to two users at once. Objects destroyed elsewhere are skipped, never handed out.
// Misuse: keeping using an object after releasing it.
#include "engine/core/Ref.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

namespace Engine {

template <typename T>
class ObjectPool {
public:
    struct Callbacks {
        std::function<T&()> create;
        std::function<void(T&)> take;
        std::function<void(T&)> release;
        std::function<void(T&)> clear;
    };

    explicit ObjectPool(Callbacks callbacks, std::size_t capacity = 10, std::size_t maxSize = 10000)
        : _callbacks(std::move(callbacks)), _maxSize(maxSize) {
        _free.reserve(capacity);
    }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;
    ~ObjectPool() { Clear(); }

    T& Take() {
        while (!_free.empty()) {
            Ref<T> next = _free.back();
            _free.pop_back();
            if (T* object = next.Get()) {
                Run(_callbacks.take, *object);
                return *object;
            }
        }
        T& made = _callbacks.create();
        Run(_callbacks.take, made);
        return made;
    }

    void Release(T& object) {
        if (std::any_of(_free.begin(), _free.end(), [&](const Ref<T>& r) { return r.Get() == &object; }))
            throw std::logic_error("object released to its pool twice");
        Run(_callbacks.release, object);
        if (_free.size() >= _maxSize)
            Run(_callbacks.clear, object);
        else
            _free.emplace_back(object);
    }

    std::size_t FreeCount() const { return _free.size(); }

    void Clear() {
        std::vector<Ref<T>> all;
        all.swap(_free);
        for (const Ref<T>& r : all)
            if (T* object = r.Get())
                Run(_callbacks.clear, *object);
    }

private:
    static void Run(const std::function<void(T&)>& callback, T& object) {
        if (callback)
            callback(object);
    }

    Callbacks _callbacks;
    std::size_t _maxSize;
    std::vector<Ref<T>> _free;
};

} // namespace Engine
