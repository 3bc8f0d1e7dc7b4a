/*
 * Holds the active and the persistent scene in one shared state and passes each frame phase on to
 * both. A load request only stores a name; the end of the frame takes it out and builds that scene
 * in place of the active one. The persistent scene is not touched by a load.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/Log.h"

#include <map>
#include <optional>

namespace Engine::SceneManager {
namespace {

struct State {
    std::map<std::string, Builder, std::less<>> builders;
    std::unique_ptr<Scene> active = std::make_unique<Scene>("");
    std::unique_ptr<Scene> persistent = std::make_unique<Scene>("DontDestroyOnLoad");
    std::optional<std::string> pending;
    Event<const std::string&> loaded;
};

State& Get() {
    static State state;
    return state;
}

} // namespace

void Register(const std::string& name, Builder builder) { Get().builders[name] = std::move(builder); }

bool Has(const std::string& name) { return Get().builders.contains(name); }

void Load(const std::string& name) {
    if (!Has(name)) {
        Log::Error("Scene '" + name + "' is not registered");
        return;
    }
    // Only the name is kept, because replacing the active scene in mid-phase would free objects
    // still being walked. A second request in the same frame replaces the first.
    Get().pending = name;
}

void LoadNow(const std::string& name) {
    State& state = Get();
    const auto found = state.builders.find(name);
    if (found == state.builders.end()) {
        Log::Error("Scene '" + name + "' is not registered");
        return;
    }
    // Reset before Clear, so a Load made by an OnDestroy or by the new build is kept for a later
    // end of frame.
    state.pending.reset();
    state.active->Clear();
    state.active = std::make_unique<Scene>(name);
    Scene& scene = *state.active;
    const Builder& build = found->second;
    scene.Wire([&] { build(scene); });
    // Wire has returned by now, so listeners run after the build's Awake and OnEnable callbacks.
    state.loaded.Invoke(name);
}

Scene& Active() { return *Get().active; }
Scene& Persistent() { return *Get().persistent; }
std::vector<Scene*> Loaded() { return {Get().active.get(), Get().persistent.get()}; }

Event<const std::string&>& SceneLoaded() { return Get().loaded; }

void RunStart() {
    for (Scene* scene : Loaded())
        scene->RunStart();
}

void RunUpdate() {
    for (Scene* scene : Loaded())
        scene->RunUpdate();
}

void RunLateUpdate() {
    for (Scene* scene : Loaded())
        scene->RunLateUpdate();
}

void RunEndOfFrame() {
    for (Scene* scene : Loaded())
        scene->RunDestruction();
    // The request is emptied before the load runs, so a scene that asks for another in its Awake
    // does not lose that request.
    if (const std::optional<std::string> next = std::exchange(Get().pending, std::nullopt))
        LoadNow(*next);
}

void Shutdown() {
    State& state = Get();
    state.active->Clear();
    state.persistent->Clear();
    // An empty scene takes the old one's place, so Active() still has something to refer to.
    state.active = std::make_unique<Scene>("");
    state.builders.clear();
    state.pending.reset();
    state.loaded.Clear();
}

} // namespace Engine::SceneManager
