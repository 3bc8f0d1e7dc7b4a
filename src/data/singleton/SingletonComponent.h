#pragma once
// SingletonComponent<T>: the loaded scenes' component of type T, found on first use, inactive objects included.
// Contract: the found component is kept until it is destroyed; then the next Instance() searches again. When none
// is loaded, Instance() logs that at information level and gives nullptr, and the next call searches again.
// BuildOnFirstUse(maker) puts off making T until it is first asked for: the next Instance() that has none kept takes
// the maker and runs it once, so a maker that asks for T again, or a second Instance(), cannot build a second one.
// The maker answers nullptr when what it would build into is gone (its scene unloaded); Instance() then searches as
// usual. A later BuildOnFirstUse replaces a pending maker, so each scene load states its own.
// Misuse: keeping the pointer past a frame (keep a Ref, or ask again); a maker that builds without checking that
// its scene is still there; putting off a T that anything finds by other means than Instance().
#include "data/singleton/TypeName.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"

#include <functional>
#include <utility>

namespace Game {

template <typename T>
class SingletonComponent : public Engine::Component {
public:
    using Maker = std::function<T*()>;

    static T* Instance() {
        if (T* cached = s_instance.Get())
            return cached;
        // Taken before it runs, so a maker that asks for its own T cannot run twice.
        if (const Maker maker = std::exchange(s_maker, nullptr))
            if (T* made = maker()) {
                s_instance = made;
                return made;
            }
        s_instance = Engine::SceneManager::FindObjectOfType<T>(true);
        if (!s_instance)
            Engine::Log::Info(FullTypeName(typeid(T)) + " is not found");
        return s_instance.Get();
    }

    static void BuildOnFirstUse(Maker maker) { s_maker = std::move(maker); }

private:
    static inline Engine::Ref<T> s_instance;
    static inline Maker s_maker;
};

} // namespace Game
