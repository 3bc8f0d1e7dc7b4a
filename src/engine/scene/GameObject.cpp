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
    // Snapshots: OnEnable and OnDisable may add, destroy or move anything. Each is brought in line with what holds
    // when its turn comes, so a callback that flips the object back is not undone.
    for (const Ref<Component>& ref : ComponentsSnapshot())
        if (Component* component = ref.Get(); component && component->_gameObject == this && component->_awoken)
            _scene->SyncComponent(*component);
    for (const Ref<GameObject>& ref : ChildrenSnapshot())
        if (GameObject* child = ref.Get(); child && child->_transform.Parent() == &_transform)
            child->RefreshActive();
}

std::vector<Ref<Component>> GameObject::ComponentsSnapshot() const {
    std::vector<Ref<Component>> snapshot;
    snapshot.reserve(_components.size());
    for (const auto& component : _components)
        snapshot.emplace_back(*component);
    return snapshot;
}

std::vector<Ref<GameObject>> GameObject::ChildrenSnapshot() const {
    std::vector<Ref<GameObject>> snapshot;
    snapshot.reserve(_transform.Children().size());
    for (const Engine::Transform* child : _transform.Children())
        snapshot.emplace_back(child->GameObject());
    return snapshot;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->_gameObject = this;
    Component& attached = *component;
    _components.push_back(std::move(component));
    if (_destroyed) {
        // Added to an object that is going: it never lives, and goes with the object's memory.
        attached._destroyed = true;
        attached.MarkDestroyed();
        return;
    }
    _scene->Enlist(attached);
}

void GameObject::Destroy() {
    if (_destroyed)
        return;
    // Marked first, so a callback below that destroys this object, or one of its components, again does nothing.
    _destroyed = true;
    MarkDestroyed();
    const std::vector<Ref<Component>> components = ComponentsSnapshot();
    // Children first, so the end of the frame frees leaves before their parents.
    for (Engine::Transform* child : std::vector<Engine::Transform*>(_transform.Children()))
        child->GameObject().Destroy();
    for (const Ref<Component>& ref : components)
        if (Component* component = ref.Get())
            _scene->QueueDestroy(*component);
    RefreshActive();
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
