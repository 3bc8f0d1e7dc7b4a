/*
 * Loads one room template on demand, doing nothing when cached.
 */
#include "home/assets/MyHouseRoomLoader.h"

#include "engine/core/Log.h"

namespace Game {

void MyHouseRoomLoader::LoadSync(const std::string& name) {
    if (IsCached(name))
        return;
    // False silences the loader's own warning; the one below adds the address.
    LoadNow({name}, false);
    if (!IsCached(name))
        Engine::Log::Warning("Failed to load prefab: " + name + " from " + Address(name));
}

} // namespace Game
