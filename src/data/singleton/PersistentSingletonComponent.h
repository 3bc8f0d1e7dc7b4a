#pragma once
// PersistentSingletonComponent<T>: the one T of the process, on a scene object of its own named after T that
// survives scene loads. Made on first use, and made again if it has been destroyed.
// Misuse: adding T to a scene by hand as well (the two would not know each other).
#include "data/singleton/TypeName.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace Game {

template <typename T>
class PersistentSingletonComponent : public Engine::Component {
public:
    static T& Instance() {
        if (T* cached = s_instance.Get())
            return *cached;
        Engine::Scene& scene = Engine::SceneManager::Active();
        T* made = nullptr;
        scene.Wire([&] {
            Engine::GameObject& object = scene.CreateObject(ShortTypeName(typeid(T)));
            made = &object.AddComponent<T>();
            object.DontDestroyOnLoad();
        });
        s_instance = made;
        return *made;
    }

private:
    static inline Engine::Ref<T> s_instance;
};

} // namespace Game
