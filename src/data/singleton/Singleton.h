#pragma once
// Singleton<T>: the one T of the process, made on first use with T's parameterless constructor.
// A derived class that must start afresh with every start of the engine clears it from a start hook of its own
// with ResetInstance(). Misuse: keeping the reference across a reset.
#include <memory>

namespace Game {

template <typename T>
class Singleton {
public:
    static T& Instance() {
        if (!s_instance)
            s_instance = std::make_unique<T>();
        return *s_instance;
    }

protected:
    static void ResetInstance() { s_instance.reset(); }

private:
    static inline std::unique_ptr<T> s_instance;
};

} // namespace Game
