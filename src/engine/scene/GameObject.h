#pragma once
// GameObject: a node of the scene with a transform, components, a layer, a tag and an active flag.
// Its own flag is ActiveSelf; it is ActiveInHierarchy when it and every ancestor are active.
// Create objects through Scene::CreateObject; destroy them with Destroy(), which takes effect for Refs at once
// and frees the memory at the end of the frame, children included. The object is marked destroyed before any
// OnDisable runs, so a callback may destroy it (or a component) again, or add to it: a component added to a
// destroyed object is born destroyed (no Awake, no OnDestroy, its token fired) and goes with the object.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {

class Scene;

class GameObject final : public Object {
public:
    GameObject(Engine::Scene& scene, std::string name);
    ~GameObject() override;

    Engine::Scene& Scene() const { return *_scene; }
    Engine::Transform& Transform() { return _transform; }
    const Engine::Transform& Transform() const { return _transform; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }

    template <typename T, typename... Args>
        requires std::derived_from<T, Component>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }

    template <typename T>
    T* GetComponent() const {
        for (const auto& component : _components)
            if (auto* typed = dynamic_cast<T*>(component.get()); typed && !component->_destroyed)
                return typed;
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : _components)
            if (auto* typed = dynamic_cast<T*>(component.get()); typed && !component->_destroyed)
                found.push_back(typed);
        return found;
    }

    // Searches this object and its descendants, depth first in child order.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitTree(includeInactive, [&](const GameObject& object) {
            found = object.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }

    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitTree(includeInactive, [&](const GameObject& object) {
            for (T* component : object.GetComponents<T>())
                found.push_back(component);
            return true;
        });
        return found;
    }

    // Searches this object and its ancestors.
    template <typename T>
    T* GetComponentInParent() const {
        for (const Engine::Transform* t = &_transform; t; t = t->Parent())
            if (T* component = t->GameObject().GetComponent<T>())
                return component;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    void Destroy();
    bool IsDestroyed() const { return _destroyed; }

    // Keeps the object, with its children, alive through scene loads.
    void DontDestroyOnLoad();

private:
    friend class Scene;
    friend class Transform;
    friend class Component;

    void Attach(std::unique_ptr<Component> component);
    void RefreshActive();
    std::vector<Ref<Component>> ComponentsSnapshot() const;
    std::vector<Ref<GameObject>> ChildrenSnapshot() const;
    // Visits this object and its descendants until the visitor returns false.
    template <typename Visitor>
    bool VisitTree(bool includeInactive, Visitor&& visit) const {
        if (!includeInactive && !_activeInHierarchy)
            return true;
        if (!visit(*this))
            return false;
        for (const Engine::Transform* child : _transform.Children())
            if (!child->GameObject().VisitTree(includeInactive, visit))
                return false;
        return true;
    }

    Engine::Scene* _scene;
    Engine::Transform _transform;
    std::vector<std::unique_ptr<Component>> _components;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyed = false;
    std::size_t _index = 0; // position in the scene's list
};

template <typename T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}

// Destroys a scene object or a component at the end of the frame; Refs read empty at once.
void Destroy(GameObject& object);
void Destroy(Component& component);

} // namespace Engine
