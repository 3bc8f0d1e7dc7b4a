#pragma once
// Ref<T>: a non-owning reference to a scene object or component.
// Contract: it reads as empty from the moment its target is destroyed; using an empty Ref throws EmptyRefError.
// Misuse: holding a raw T* past a frame instead of a Ref, or calling Get() and keeping the pointer.
#include "engine/core/Object.h"

#include <concepts>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace Engine {

class EmptyRefError : public std::logic_error {
public:
    explicit EmptyRefError(const char* type) : std::logic_error(std::string("empty Ref<") + type + "> used") {}
};

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : _target(&target), _liveness(target.LivenessHandle()) {}
    Ref(T* target) {
        if (target) {
            _target = target;
            _liveness = target->LivenessHandle();
        }
    }
    template <typename U>
        requires std::derived_from<U, T> && (!std::same_as<U, T>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // The target, or nullptr when there is none or it has been destroyed.
    T* Get() const { return (_liveness && _liveness->alive) ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T& operator*() const { return Checked(); }
    T* operator->() const { return &Checked(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    T& Checked() const {
        T* target = Get();
        if (!target)
            throw EmptyRefError(typeid(T).name());
        return *target;
    }

    T* _target = nullptr;
    std::shared_ptr<const Liveness> _liveness;
};

} // namespace Engine
