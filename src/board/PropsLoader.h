#pragma once
// PropsLoader: finds the prop templates the home needs, by name, at "Assets/_Game/Scenes/Game/Props/{name}.prefab",
// and hands out the address of each one found. A name without a template only warns; the rest stay usable.
// Misuse: asking GetPrefab for a name that was never preloaded (or was disposed); it throws.
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"

#include <map>
#include <set>
#include <string>

namespace Game {

class PropsLoader {
public:
    static std::string Address(const std::string& propsName);

    // Does nothing for a name already loaded.
    Engine::Task<> Preload(std::string propsName, Engine::CancellationToken ct);
    Engine::Task<> Preload(std::set<std::string> propsNames, Engine::CancellationToken ct);
    // The template address to instantiate; throws std::out_of_range "No props prefab found for NAME".
    const std::string& GetPrefab(const std::string& propsName) const;
    bool IsLoaded(const std::string& propsName) const { return _prefabs.contains(propsName); }
    void Dispose() { _prefabs.clear(); }

private:
    std::map<std::string, std::string> _prefabs;
};

} // namespace Game
