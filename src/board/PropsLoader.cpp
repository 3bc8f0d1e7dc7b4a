#include "board/PropsLoader.h"

#include "engine/core/Log.h"
#include "engine/scene/Templates.h"

#include <stdexcept>

namespace Game {

std::string PropsLoader::Address(const std::string& propsName) {
    return "Assets/_Game/Scenes/Game/Props/" + propsName + ".prefab";
}

Engine::Task<> PropsLoader::Preload(std::string propsName, Engine::CancellationToken ct) {
    if (IsLoaded(propsName))
        co_return;
    co_await Preload(std::set<std::string>{std::move(propsName)}, std::move(ct));
}

Engine::Task<> PropsLoader::Preload(std::set<std::string> propsNames, Engine::CancellationToken ct) {
    // Templates are built on demand from the catalogue, so finding them needs no wait; a fired token still stops it.
    ct.ThrowIfCancellationRequested();
    for (const std::string& name : propsNames) {
        const std::string address = Address(name);
        if (Engine::Templates::Exists(address))
            _prefabs[name] = address;
        else
            Engine::Log::Warning("Missing props prefab for " + name);
    }
    co_return;
}

const std::string& PropsLoader::GetPrefab(const std::string& propsName) const {
    const auto found = _prefabs.find(propsName);
    if (found == _prefabs.end())
        throw std::out_of_range("No props prefab found for " + propsName);
    return found->second;
}

} // namespace Game
