#pragma once
// PropsLoader: a cache of templates by name, filled in batches by address (folder + name + ".prefab") and given
// back batch by batch. A template is cached under its own name; a name asked for that has no template is only
// warned about and fails later, when it is looked up. Templates given back stay usable for as long as the cache
// (or anyone who took a copy) holds them: the cache keeps its own share of each one. Made plain, it serves the prop
// templates at Folder; the house's loaders are the same cache over their own folders.
// Misuse: looking up a name that was never preloaded, or was disposed; it throws "No {kind} prefab found for".
#include "engine/assets/Batch.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

// One template: instances are made from its address.
struct PropsTemplate {
    std::string Name;
    std::string Address;

    // An instance named like the template, under parent; empty (and logged) when the address is gone.
    Engine::Ref<Engine::GameObject> Instantiate(Engine::Transform* parent = nullptr) const;
};

class PropsLoader {
public:
    static constexpr std::string_view Folder = "Assets/_Game/Scenes/Game/Props/";

    PropsLoader() : PropsLoader(std::string(Folder), "props", "Missing props prefab for ") {}
    virtual ~PropsLoader() = default;
    PropsLoader(const PropsLoader&) = delete;
    PropsLoader& operator=(const PropsLoader&) = delete;

    std::string Address(const std::string& name) const { return _prefix + name + ".prefab"; }

    // Drops the cached names from names (the caller's set changes), then loads the rest as one batch.
    Engine::Task<> Preload(std::set<std::string>& names, Engine::CancellationToken ct);
    Engine::Task<> Preload(std::string name, Engine::CancellationToken ct);
    // Gives back every batch and empties the cache.
    virtual void Dispose();
    // Throws std::out_of_range "No {kind} prefab found for NAME" when it is not cached.
    const PropsTemplate& GetPrefab(const std::string& name) const { return Get(name); }

    bool IsCached(const std::string& name) const { return _prefabs.contains(name); }
    std::size_t CachedCount() const { return _prefabs.size(); }
    std::size_t HandleCount() const { return _asyncOperationHandles.size(); }

protected:
    using Handle = Engine::Assets::Batch<const PropsTemplate>;

    PropsLoader(std::string prefix, std::string kind, std::string missing = "Missing prefab for ")
        : _prefix(std::move(prefix)), _kind(std::move(kind)), _missing(std::move(missing)) {}

    const PropsTemplate& Get(const std::string& name) const;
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
    std::string _missing;
    std::vector<Handle> _asyncOperationHandles;
    std::map<std::string, std::shared_ptr<const PropsTemplate>> _prefabs;
};

} // namespace Game
