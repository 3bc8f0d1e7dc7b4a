#pragma once
// Scene: owns its objects and runs their callbacks in the frame's order.
// While a scene or template instance is being built (inside Wire), Awake waits until the whole of it is wired.
// Re-entrancy: the scene changes its state first and then calls out, and walks snapshots (or a size fixed before
// the loop), so any callback may create, enable, disable or destroy anything; a component runs Update and
// LateUpdate at most once a frame. Every callback is guarded: an error is logged and the frame goes on.
#include "engine/scene/GameObject.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }

    GameObject& CreateObject(std::string name, Transform* parent = nullptr);

    // Runs build, then Awake (and OnEnable for active ones) of every component it added, in creation order. A
    // build that throws is logged, and what it made so far is destroyed without callbacks.
    void Wire(const std::function<void()>& build);

    std::vector<GameObject*> Roots() const;
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return _objects; }

    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const auto& object : _objects) {
            if (object->_destroyed || (!includeInactive && !object->ActiveInHierarchy()))
                continue;
            for (T* component : object->GetComponents<T>())
                found.push_back(component);
        }
        return found;
    }
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& object : _objects) {
            if (object->_destroyed || (!includeInactive && !object->ActiveInHierarchy()))
                continue;
            if (T* component = object->GetComponent<T>())
                return component;
        }
        return nullptr;
    }
    std::vector<GameObject*> FindObjectsWithTag(std::string_view tag) const;

    // Frame phases, called by the frame loop in this order.
    void RunStart();
    void RunUpdate();
    void RunLateUpdate();
    // Frees what was destroyed this frame, after its OnDestroy callbacks.
    void RunDestruction();

    // Destroys every object now, running OnDestroy, also of objects an OnDestroy made; the scene is empty afterwards.
    void Clear();

    // Moves an object tree from another scene into this one (for objects that survive scene loads); what is already
    // destroyed stays behind and goes at the end of the frame.
    void Adopt(GameObject& root);

private:
    friend class GameObject;
    friend class Component;
    friend void Destroy(Component& component);

    void Enlist(Component& component);
    void QueueDestroy(GameObject& object);
    void QueueDestroy(Component& component);
    void Unbuild(std::size_t firstObject, std::size_t firstPending);
    template <typename Call>
    void RunEach(std::vector<Component*>& list, Call call);
    // Enables or disables the component to match its object and its own flag.
    void SyncComponent(Component& component);
    void ActivateComponent(Component& component);
    void DeactivateComponent(Component& component);
    void List(Component& component);
    void Unlist(Component& component);
    void Free(GameObject& object);

    std::string _name;
    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<Ref<Component>> _pendingAwake;
    std::vector<Ref<Component>> _pendingStart;
    std::vector<Component*> _updating;     // live components that declare Update
    std::vector<Component*> _lateUpdating; // live components that declare LateUpdate
    std::vector<GameObject*> _doomedObjects;
    std::vector<Component*> _doomedComponents;
    int _wiring = 0;
    bool _updatingListsDirty = false;
};

} // namespace Engine
