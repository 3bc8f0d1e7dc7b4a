#include "engine/scene/Scene.h"

#include "engine/async/Scheduler.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace Engine {
namespace {

// A callback that throws is logged and the frame goes on, so one faulty component cannot stop the game.
template <typename Callback>
void Guarded(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Exception(error);
    } catch (...) {
        Log::Error("unknown exception in a component callback");
    }
}

void Compact(std::vector<Component*>& list) { std::erase(list, nullptr); }

// Rounds of Clear before it gives up on an OnDestroy that always makes another object.
constexpr int MaxClearRounds = 16;

} // namespace

Scene::Scene(std::string name) : _name(std::move(name)) {}

Scene::~Scene() { Clear(); }

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& created = *object;
    created._index = _objects.size();
    _objects.push_back(std::move(object));
    if (parent)
        created._transform.SetParent(parent, false);
    return created;
}

void Scene::Wire(const std::function<void()>& build) {
    const std::size_t firstObject = _objects.size();
    const std::size_t firstPending = _pendingAwake.size();
    ++_wiring;
    try {
        build();
    } catch (...) {
        --_wiring;
        // A broken build is logged and taken out whole, so no later build wakes its half.
        Log::Exception(std::current_exception());
        Unbuild(firstObject, firstPending);
        return;
    }
    if (--_wiring > 0)
        return;
    // Creation callbacks of the whole build, then enabling: Awake may rely on every object of the build existing.
    std::vector<Ref<Component>> pending;
    pending.swap(_pendingAwake);
    for (const Ref<Component>& ref : pending)
        if (Component* component = ref.Get()) {
            component->_awoken = true;
            Guarded([component] { component->Awake(); });
        }
    for (const Ref<Component>& ref : pending)
        if (Component* component = ref.Get(); component && component->IsActiveAndEnabled())
            ActivateComponent(*component);
}

void Scene::Unbuild(std::size_t firstObject, std::size_t firstPending) {
    std::vector<Ref<Component>> added(_pendingAwake.begin() + static_cast<std::ptrdiff_t>(firstPending),
                                      _pendingAwake.end());
    _pendingAwake.resize(firstPending);
    std::vector<Ref<GameObject>> created;
    for (std::size_t i = firstObject; i < _objects.size(); ++i)
        created.emplace_back(*_objects[i]);
    for (const Ref<Component>& component : added)
        if (component)
            QueueDestroy(*component.Get());
    for (const Ref<GameObject>& object : created)
        if (object)
            object.Get()->Destroy();
}

std::vector<GameObject*> Scene::Roots() const {
    std::vector<GameObject*> roots;
    for (const auto& object : _objects)
        if (!object->_destroyed && !object->Transform().Parent())
            roots.push_back(object.get());
    return roots;
}

std::vector<GameObject*> Scene::FindObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    for (const auto& object : _objects)
        if (!object->_destroyed && object->ActiveInHierarchy() && object->CompareTag(tag))
            found.push_back(object.get());
    return found;
}

void Scene::Enlist(Component& component) {
    if (_wiring > 0) {
        _pendingAwake.emplace_back(component);
        return;
    }
    component._awoken = true;
    Guarded([&component] { component.Awake(); });
    if (component.IsAlive() && component.IsActiveAndEnabled())
        ActivateComponent(component);
}

void Scene::SyncComponent(Component& component) {
    if (component.IsActiveAndEnabled())
        ActivateComponent(component);
    else
        DeactivateComponent(component);
}

void Scene::ActivateComponent(Component& component) {
    if (component._live || component._destroyed)
        return;
    component._live = true;
    Guarded([&component] { component.OnEnable(); });
    if (component._live)
        List(component);
}

void Scene::DeactivateComponent(Component& component) {
    if (!component._live)
        return;
    component._live = false;
    Unlist(component);
    Guarded([&component] { component.OnDisable(); });
}

void Scene::List(Component& component) {
    if (component._hasUpdate)
        _updating.push_back(&component);
    if (component._hasLateUpdate)
        _lateUpdating.push_back(&component);
    if (!component._started)
        _pendingStart.emplace_back(component);
}

void Scene::Unlist(Component& component) {
    if (component._hasUpdate)
        std::replace(_updating.begin(), _updating.end(), &component, static_cast<Component*>(nullptr));
    if (component._hasLateUpdate)
        std::replace(_lateUpdating.begin(), _lateUpdating.end(), &component, static_cast<Component*>(nullptr));
    _updatingListsDirty = true;
}

void Scene::RunStart() {
    while (!_pendingStart.empty()) {
        std::vector<Ref<Component>> batch;
        batch.swap(_pendingStart);
        for (const Ref<Component>& ref : batch) {
            Component* component = ref.Get();
            if (!component || component->_started || !component->_live)
                continue;
            component->_started = true;
            Guarded([component] { component->Start(); });
        }
    }
}

void Scene::RunUpdate() {
    if (_updatingListsDirty) {
        Compact(_updating);
        Compact(_lateUpdating);
        _updatingListsDirty = false;
    }
    RunEach(_updating, [](Component& component) {
        component.Update();
        return component._hasUpdate;
    });
}

void Scene::RunLateUpdate() {
    RunEach(_lateUpdating, [](Component& component) {
        component.LateUpdate();
        return component._hasLateUpdate;
    });
}

// Walks the list as it stood before the loop: a component enabled meanwhile (or switched off and on, which moves it
// to the end) waits for the next frame, so each runs at most once a frame and the frame always ends. Leaving the
// list only empties a slot, so the indices hold.
template <typename Call>
void Scene::RunEach(std::vector<Component*>& list, Call call) {
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Component* component = list[i]; component && component->_started) {
            bool declared = true;
            Guarded([&] { declared = call(*component); });
            if (!declared && list[i] == component) {
                list[i] = nullptr;
                _updatingListsDirty = true;
            }
        }
}

void Scene::QueueDestroy(GameObject& object) { _doomedObjects.push_back(&object); }

void Scene::QueueDestroy(Component& component) {
    if (component._destroyed)
        return;
    // Marked and queued first, so an OnDisable that destroys it again does nothing.
    component._destroyed = true;
    component.MarkDestroyed();
    _doomedComponents.push_back(&component);
    DeactivateComponent(component);
    if (component._destroySource)
        component._destroySource->Cancel();
}

void Scene::RunDestruction() {
    // Every OnDestroy first (they may destroy more), and the tasks of all that goes unwound, before any memory goes.
    std::vector<Component*> finished;
    do {
        while (!_doomedComponents.empty()) {
            std::vector<Component*> batch;
            batch.swap(_doomedComponents);
            for (Component* component : batch) {
                if (component->_awoken)
                    Guarded([component] { component->OnDestroy(); });
                finished.push_back(component);
            }
        }
        Scheduler::ResumeCancelled();
    } while (!_doomedComponents.empty());

    for (Component* component : finished) {
        GameObject& owner = *component->_gameObject;
        if (!owner._destroyed)
            std::erase_if(owner._components, [component](const auto& c) { return c.get() == component; });
    }
    std::vector<GameObject*> objects;
    objects.swap(_doomedObjects);
    for (GameObject* object : objects)
        Free(*object);
    if (_updatingListsDirty) {
        Compact(_updating);
        Compact(_lateUpdating);
        _updatingListsDirty = false;
    }
}

void Scene::Free(GameObject& object) {
    object._transform.Detach();
    for (Transform* child : object._transform.Children())
        child->_parent = nullptr;
    const std::size_t index = object._index;
    if (index + 1 != _objects.size()) {
        _objects[index] = std::move(_objects.back());
        _objects[index]->_index = index;
    }
    _objects.pop_back();
}

void Scene::Clear() {
    // An OnDestroy may make new objects; they go in the next round.
    for (int round = 0; round < MaxClearRounds && !_objects.empty(); ++round) {
        for (GameObject* root : Roots())
            root->Destroy();
        RunDestruction();
    }
    if (!_objects.empty())
        Log::Error("Scene '" + _name + "': OnDestroy keeps making objects; some were left");
    _pendingAwake.clear();
    _pendingStart.clear();
}

void Scene::Adopt(GameObject& root) {
    // A destroyed object stays where its memory goes at the end of the frame.
    if (&root.Scene() == this || root._destroyed)
        return;
    Scene& from = root.Scene();
    root._transform.SetParent(nullptr, true);
    std::vector<GameObject*> tree;
    root.VisitTree(true, [&tree](const GameObject& object) {
        tree.push_back(const_cast<GameObject*>(&object));
        return true;
    });
    std::erase_if(tree, [](const GameObject* object) { return object->_destroyed; });
    for (GameObject* object : tree) {
        // Moving scenes is not disabling: no callbacks, only the per-frame lists change.
        std::vector<Component*> live;
        for (const auto& component : object->_components)
            if (component->_live) {
                from.Unlist(*component);
                live.push_back(component.get());
            }
        const std::size_t index = object->_index;
        std::unique_ptr<GameObject> owned = std::move(from._objects[index]);
        if (index + 1 != from._objects.size()) {
            from._objects[index] = std::move(from._objects.back());
            from._objects[index]->_index = index;
        }
        from._objects.pop_back();
        object->_scene = this;
        object->_index = _objects.size();
        _objects.push_back(std::move(owned));
        for (Component* component : live)
            List(*component);
    }
}

} // namespace Engine
