/*
 * Picks the set of template addresses in force and instantiates from it, with a strict call that
 * throws on an unregistered address and a lenient one that does nothing.
 */
#include "board/PrefabMap.h"

#include "engine/scene/Templates.h"

#include <stdexcept>

namespace Game {

const PrefabMap::Addresses& PrefabMap::Current() {
    // Static, so the returned reference stays valid; a found map's reference lasts only as long as
    // that map.
    static const Addresses defaults;
    PrefabMap* map = Engine::SceneManager::FindObjectOfType<PrefabMap>(true);
    return map ? map->Map() : defaults;
}

Engine::GameObject& PrefabMap::Create(const std::string& address, Engine::Transform* parent, glm::vec3 position) {
    if (!Engine::Templates::Exists(address))
        throw std::runtime_error("No template registered for " + address);
    Engine::Ref<Engine::GameObject> object = Engine::Templates::Instantiate(address, parent);
    object->Transform().SetPosition(position);
    return *object;
}

void PrefabMap::CreateIfRegistered(const std::string& address, Engine::Transform* parent, glm::vec3 position) {
    if (Engine::Templates::Exists(address))
        Create(address, parent, position);
}

} // namespace Game
