#pragma once
// SingletonComponent<T>: the loaded scenes' component of type T, found on first use, inactive objects included.
// Contract: the found component is kept until it is destroyed; then the next Instance() searches again. When none
// is loaded, Instance() logs that at information level and gives nullptr, and the next call searches again.
// Misuse: keeping the pointer past a frame (keep a Ref, or ask again).
#include "data/singleton/TypeName.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"

namespace Game {

template <typename T>
class SingletonComponent : public Engine::Component {
public:
    static T* Instance() {
        if (T* cached = s_instance.Get())
            return cached;
        s_instance = Engine::SceneManager::FindObjectOfType<T>(true);
        if (!s_instance)
            Engine::Log::Info(FullTypeName(typeid(T)) + " is not found");
        return s_instance.Get();
    }

private:
    static inline Engine::Ref<T> s_instance;
};

} // namespace Game
