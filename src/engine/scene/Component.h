#pragma once
// Component: behaviour attached to a scene object, which owns it.
// Callbacks: Awake once when the object (or the whole template instance) is wired, even if inactive; OnEnable and
// OnDisable as it becomes active and enabled or stops being so; Start once before its first Update; Update and
// LateUpdate every frame while active and enabled, at most once a frame (one enabled, or switched off and on, during
// an Update runs from the next frame); OnDestroy once, at the end of the frame it was destroyed in. Destruction is
// marked before OnDisable runs, so OnDisable may destroy its object or itself again (nothing more happens). A
// component added to an object already destroyed never lives: no Awake, no OnDestroy, its token fired at once.
// Every callback is guarded: an error is logged and the frame goes on. Only components that override Update or
// LateUpdate are visited per frame (after a first call that finds out), and only while active: hidden objects cost
// nothing. Misuse: keeping a Component* instead of a Ref; doing work in a constructor (the object is not wired).
#include "engine/async/Cancellation.h"
#include "engine/core/Object.h"

#include <optional>

namespace Engine {

class GameObject;
class Transform;
class Scene;

class Component : public Object {
public:
    ~Component() override;

    Engine::GameObject& GameObject() const { return *_gameObject; }
    Engine::Transform& Transform() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Fires when this component is destroyed, with its object or alone: after its OnDisable, before OnDestroy;
    // tasks bound to it end (cancelled) before its memory goes.
    CancellationToken DestroyToken();

    // Defined in GameObject.h, which a file using it must include.
    template <typename T>
    T* GetComponent() const;

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions mark the component as having none, so the scene stops visiting it after one call.
    virtual void Update() { _hasUpdate = false; }
    virtual void LateUpdate() { _hasLateUpdate = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Scene;

    Engine::GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _live = false; // inside OnEnable .. OnDisable
    bool _destroyed = false;
    bool _hasUpdate = true;
    bool _hasLateUpdate = true;
    std::optional<CancellationSource> _destroySource;
};

} // namespace Engine
