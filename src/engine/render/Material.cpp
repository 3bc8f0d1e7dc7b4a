/*
 * Holds materials in one shared registry keyed by name. Register and Clear both raise a generation
 * number, which tells holders of a pointer from Get to look it up again, and an unknown name
 * resolves to the fallback.
 */
#include "engine/render/Material.h"

#include "engine/core/Log.h"
#include "engine/core/StartHooks.h"

#include <map>
#include <memory>
#include <set>

namespace Engine::Materials {

namespace {

struct Registry {
    // Nodes stay where they are, so renderers may keep a pointer between frames until the next Register.
    std::map<std::string, std::unique_ptr<Material>, std::less<>> byName;
    std::set<std::string, std::less<>> warned;
    Material fallback{.name = "Default"};
    unsigned generation = 1;
};

Registry& Instance() {
    static Registry registry;
    return registry;
}

[[maybe_unused]] const bool hooked = [] {
    StartHooks::Add(StartHooks::Phase::SubsystemRegistration, [] { Clear(); });
    return true;
}();

} // namespace

void Register(Material material) {
    // Raised even when the material is replaced in place, since holders may have copied values out
    // of the old one.
    ++Instance().generation;
    auto& slot = Instance().byName[material.name];
    if (slot)
        *slot = std::move(material);
    else
        slot = std::make_unique<Material>(std::move(material));
}

bool Exists(const std::string& name) { return Instance().byName.contains(name); }

const Material& Get(const std::string& name) {
    Registry& registry = Instance();
    if (auto found = registry.byName.find(name); found != registry.byName.end())
        return *found->second;
    // insert reports true only for a new name, so drawing each frame does not repeat the warning.
    if (registry.warned.insert(name).second)
        Log::Warning("Unknown material \"" + name + "\"; drawing it plain white");
    return registry.fallback;
}

unsigned Generation() { return Instance().generation; }

void Clear() {
    // Raised, not reset, so a number remembered from before cannot match again early.
    ++Instance().generation;
    Instance().byName.clear();
    Instance().warned.clear();
}

} // namespace Engine::Materials
