#pragma once
// SceneManager: scenes are built by name from registered builders. Loading is deferred to the end of the frame:
// every object of the active scene is destroyed except those marked to survive, then the new scene is built.
#include "engine/core/Event.h"
#include "engine/scene/Scene.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine::SceneManager {

using Builder = std::function<void(Scene&)>;

void Register(const std::string& name, Builder builder);
bool Has(const std::string& name);

// Asks for the scene to be loaded at the end of this frame; an unknown name logs an error and does nothing.
void Load(const std::string& name);
// Builds the scene at once; the frame loop uses this for the first scene.
void LoadNow(const std::string& name);

Scene& Active();
// Objects that survive scene loads live here.
Scene& Persistent();
// The active scene first, then the persistent one.
std::vector<Scene*> Loaded();

template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    for (Scene* scene : Loaded())
        if (T* found = scene->FindObjectOfType<T>(includeInactive))
            return found;
    return nullptr;
}
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> all;
    for (Scene* scene : Loaded())
        for (T* found : scene->FindObjectsOfType<T>(includeInactive))
            all.push_back(found);
    return all;
}

Event<const std::string&>& SceneLoaded();

// Frame phases over every loaded scene.
void RunStart();
void RunUpdate();
void RunLateUpdate();
// Destruction, then a pending load.
void RunEndOfFrame();

// Destroys every scene and forgets the registered builders; the engine calls this when it stops.
void Shutdown();

} // namespace Engine::SceneManager
