#pragma once
// PrefabMap: the templates the board is built from, by address. The game scene may carry one with other
// addresses; without one the board's own templates (BoardTemplates::Register) are used.
#include "data/singleton/SingletonComponent.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"

#include <glm/glm.hpp>
#include <string>

namespace Game {

class PrefabMap : public SingletonComponent<PrefabMap> {
public:
    struct Addresses {
        std::string GridCellPrefab = "Assets/_Game/Scenes/Game/GridCell.prefab";
        // A house's ground: square cells only, with the look of ground not yet bought.
        std::string HouseGridCellPrefab = "Assets/_Game/Scenes/Game/HouseGridCell.prefab";
        std::string BlockCellPrefab = "Assets/_Game/Scenes/Game/BlockCell.prefab";
        std::string BlockNamePrefab = "Assets/_Game/Scenes/Game/BlockName.prefab";
        std::string BlockSecretNamePrefab = "Assets/_Game/Scenes/Game/BlockSecretName.prefab";
        std::string BlockRotationAxis = "Assets/_Game/Scenes/Game/BlockRotationAxis.prefab";
        std::string BlockLock = "Assets/_Game/Scenes/Game/BlockLock.prefab";
        std::string BlockBoxPrefab = "Assets/_Game/Scenes/Game/BlockBox.prefab";
        std::string BlockBombPrefab = "Assets/_Game/Scenes/Game/BlockBomb.prefab";
        std::string GridLock = "Assets/_Game/Scenes/Game/GridLock.prefab";
        std::string GridLockCell = "Assets/_Game/Scenes/Game/GridLockCell.prefab";
        std::string UnlockEffectGamePrefab = "Assets/_Game/Scenes/Game/UnlockEffectGame.prefab";
        std::string TrayCard = "Assets/_Game/Scenes/Game/TrayCard.prefab";
    };

    Addresses& Map() { return _addresses; }
    // The scene's addresses, or the board's own.
    static const Addresses& Current();
    // An instance under parent at a world position; throws naming the address when it is not registered, so a
    // build stops instead of leaving half a stage.
    static Engine::GameObject& Create(const std::string& address, Engine::Transform* parent, glm::vec3 position);

    // The same for effects, which a board without them does without.
    static void CreateIfRegistered(const std::string& address, Engine::Transform* parent, glm::vec3 position);

private:
    Addresses _addresses;
};

} // namespace Game
