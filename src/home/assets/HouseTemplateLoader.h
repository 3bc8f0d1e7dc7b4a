#pragma once
// HouseTemplateLoader: a cache of house templates by name, filled in batches by address (prefix + name +
// ".prefab") and given back batch by batch. A template is cached under its own name; a name asked for that has
// no template is only warned about ("Missing prefab for NAME") and fails later, when it is looked up.
// Templates given back stay usable for as long as the cache (or anyone who took a copy) holds them: the cache
// keeps its own share of each one.
// Misuse: looking up a name that was never preloaded, or was disposed; it throws "No {Kind} prefab found for".
#include "engine/assets/Batch.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Game {

// One template: instances are made from its address.
struct HouseTemplate {
    std::string Name;
    std::string Address;

    // An instance named like the template, under parent; empty (and logged) when the address is gone.
    Engine::Ref<Engine::GameObject> Instantiate(Engine::Transform* parent = nullptr) const;
};

class HouseTemplateLoader {
public:
    virtual ~HouseTemplateLoader() = default;
    HouseTemplateLoader(const HouseTemplateLoader&) = delete;
    HouseTemplateLoader& operator=(const HouseTemplateLoader&) = delete;

    std::string Address(const std::string& name) const { return _prefix + name + ".prefab"; }

    // Drops the cached names from names (the caller's set changes), then loads the rest as one batch.
    Engine::Task<> Preload(std::set<std::string>& names, Engine::CancellationToken ct);
    Engine::Task<> Preload(std::string name, Engine::CancellationToken ct);
    // Gives back every batch and empties the cache.
    virtual void Dispose();

    bool IsCached(const std::string& name) const { return _prefabs.contains(name); }
    std::size_t CachedCount() const { return _prefabs.size(); }
    std::size_t HandleCount() const { return _asyncOperationHandles.size(); }

protected:
    using Handle = Engine::Assets::Batch<const HouseTemplate>;

    HouseTemplateLoader(std::string prefix, std::string kind) : _prefix(std::move(prefix)), _kind(std::move(kind)) {}

    const HouseTemplate& Get(const std::string& name) const;
    // Loads what is not cached at once and gives the batch back straight away; the templates stay cached.
    void LoadNow(std::set<std::string> names, bool warnMissing = true);
    // Gives back the batches of these names (whole batches) and forgets them.
    void DisposeNames(const std::set<std::string>& names);

private:
    Handle LoadBatch(const std::set<std::string>& names);
    void WarnMissing(const std::set<std::string>& names) const;
    static Engine::Task<> AwaitBatch(Engine::CancellationToken ct);

    std::string _prefix;
    std::string _kind;
    std::vector<Handle> _asyncOperationHandles;
    std::map<std::string, std::shared_ptr<const HouseTemplate>> _prefabs;
};

} // namespace Game
