/*
 * Keeps two records of what was loaded: a list of batch handles to give back, and a map from name
 * to a shared template that answers every lookup. Preload and LoadNow both drop cached names and
 * go through LoadBatch, which fills the map; Preload then keeps the handle, while LoadNow releases
 * it at once.
 */
#include "board/PropsLoader.h"

#include "engine/core/Log.h"
#include "engine/scene/Templates.h"

#include <stdexcept>

namespace Game {
namespace {
constexpr std::string_view Suffix = ".prefab";
}

Engine::Ref<Engine::GameObject> PropsTemplate::Instantiate(Engine::Transform* parent) const {
    Engine::Ref<Engine::GameObject> instance = Engine::Templates::Instantiate(Address, parent);
    if (Engine::GameObject* object = instance.Get())
        object->SetName(Name);
    return instance;
}

// With A cached, a set {A, B} comes back to the caller as {B}; a fully cached set adds no handle.
Engine::Task<> PropsLoader::Preload(std::set<std::string>& names, Engine::CancellationToken ct) {
    std::erase_if(names, [this](const std::string& name) { return IsCached(name); });
    if (names.empty())
        return Engine::CompletedTask();
    // The handle is kept before the wait, so a cancelled wait still gives it back at the next Dispose.
    _asyncOperationHandles.push_back(LoadBatch(names));
    // LoadBatch has already filled the cache, so a name still absent here had no template.
    WarnMissing(names);
    return AwaitBatch(std::move(ct));
}

Engine::Task<> PropsLoader::Preload(std::string name, Engine::CancellationToken ct) {
    std::set<std::string> names{std::move(name)};
    // The local set may end with this call: the overload it calls is no coroutine, and only the
    // token travels into AwaitBatch.
    return Preload(names, std::move(ct));
}

Engine::Task<> PropsLoader::AwaitBatch(Engine::CancellationToken ct) {
    // Templates are built on demand, so the batch is in at once; a fired token still fails the wait.
    ct.ThrowIfCancellationRequested();
    co_return;
}

void PropsLoader::Dispose() {
    for (Handle& handle : _asyncOperationHandles)
        handle.Release();
    _asyncOperationHandles.clear();
    _prefabs.clear();
}

// The reference points at the shared template, so do not keep it across Dispose or DisposeNames.
const PropsTemplate& PropsLoader::Get(const std::string& name) const {
    const auto found = _prefabs.find(name);
    if (found == _prefabs.end())
        throw std::out_of_range("No " + _kind + " prefab found for " + name);
    return *found->second;
}

void PropsLoader::LoadNow(std::set<std::string> names, bool warnMissing) {
    std::erase_if(names, [this](const std::string& name) { return IsCached(name); });
    if (names.empty())
        return;
    LoadBatch(names).Release();
    if (warnMissing)
        WarnMissing(names);
}

void PropsLoader::DisposeNames(const std::set<std::string>& names) {
    for (const std::string& name : names) {
        const auto found = _prefabs.find(name);
        if (found == _prefabs.end()) {
            Engine::Log::Warning("No " + _kind + " prefab found for " + name + " to dispose.");
            continue;
        }
        // A handle covers its whole batch. After loading {A, B}, disposing A releases the batch
        // while B stays cached; disposing B later finds no handle and only erases the entry.
        const auto handle = std::ranges::find_if(
            _asyncOperationHandles, [&found](const Handle& batch) { return batch.Contains(found->second.get()); });
        if (handle != _asyncOperationHandles.end()) {
            handle->Release();
            _asyncOperationHandles.erase(handle);
        }
        // Erased last, because the search above reads the template through this iterator.
        _prefabs.erase(found);
    }
}

PropsLoader::Handle PropsLoader::LoadBatch(const std::set<std::string>& names) {
    std::vector<std::string> addresses;
    addresses.reserve(names.size());
    for (const std::string& name : names)
        addresses.push_back(Address(name));
    const std::size_t prefixLength = _prefix.size();
    Handle batch = Handle::Load(
        addresses,
        [prefixLength](const std::string& address) -> std::shared_ptr<const PropsTemplate> {
            if (!Engine::Templates::Exists(address))
                return nullptr;
            // Undoes Address: with the prefix "P/", "P/Chair.prefab" has 14 characters, and 14 - 2
            // - 7 leaves the 5 of "Chair".
            const std::string name = address.substr(prefixLength, address.size() - prefixLength - Suffix.size());
            return std::make_shared<const PropsTemplate>(PropsTemplate{name, address});
        },
        nullptr);
    // The cache shares each template with its batch, so giving the batch back leaves it usable.
    for (const Handle::Item& item : batch.Items())
        _prefabs[item.asset->Name] = item.asset;
    return batch;
}

void PropsLoader::WarnMissing(const std::set<std::string>& names) const {
    for (const std::string& name : names)
        if (!IsCached(name))
            Engine::Log::Warning(_missing + name);
}

} // namespace Game
