#pragma once
// LiveRef<T>: a Ref for an interface (IBlockControl, IBlock, IUpgradedProp) implemented by a scene object. It reads
// as empty from the moment the object behind it is destroyed, as a Ref does.
// Contract: only scene objects can be held; anything else reads as empty at once.
// Misuse: keeping the pointer that Get() returns past the frame.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Game {

template <typename T>
class LiveRef {
public:
    LiveRef() = default;
    LiveRef(T* target) {
        if (auto* object = dynamic_cast<Engine::Object*>(target)) {
            _target = target;
            _life = Engine::Ref<Engine::Object>(*object);
        }
    }

    T* Get() const { return _life ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

private:
    T* _target = nullptr;
    Engine::Ref<Engine::Object> _life;
};

} // namespace Game
