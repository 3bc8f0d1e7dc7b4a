#include "engine/scene/GameObject.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

GameObject::GameObject(Engine::Scene& scene, std::string name) : _scene(&scene), _transform(*this) {
    SetName(std::move(name));
}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (_activeSelf == active)
        return;
    _activeSelf = active;
    RefreshActive();
}

void GameObject::RefreshActive() {
    const Engine::Transform* parent = _transform.Parent();
    const bool active = _activeSelf && !_destroyed && (!parent || parent->GameObject()._activeInHierarchy);
    if (active == _activeInHierarchy)
        return;
    _activeInHierarchy = active;
    for (const auto& component : _components) {
        if (!component->_awoken || !component->_enabled)
            continue;
        if (active)
            _scene->ActivateComponent(*component);
        else
            _scene->DeactivateComponent(*component);
    }
    for (Engine::Transform* child : _transform.Children())
        child->GameObject().RefreshActive();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->_gameObject = this;
    Component& attached = *component;
    _components.push_back(std::move(component));
    _scene->Enlist(attached);
}

void GameObject::Destroy() {
    if (_destroyed)
        return;
    // Children first, so the end of the frame frees leaves before their parents.
    for (Engine::Transform* child : _transform.Children())
        child->GameObject().Destroy();
    for (const auto& component : _components)
        if (!component->_destroyed)
            _scene->QueueDestroy(*component);
    _destroyed = true;
    RefreshActive();
    MarkDestroyed();
    _scene->QueueDestroy(*this);
}

void GameObject::DontDestroyOnLoad() {
    Engine::Transform* root = &_transform;
    while (root->Parent())
        root = root->Parent();
    SceneManager::Persistent().Adopt(root->GameObject());
}

void Destroy(GameObject& object) { object.Destroy(); }

void Destroy(Component& component) {
    if (!component.IsAlive())
        return;
    component.GameObject().Scene().QueueDestroy(component);
}

} // namespace Engine
