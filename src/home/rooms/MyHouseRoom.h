#pragma once
// MyHouseRoom: the furnished inside of a placed room block. Its props are its direct children, keyed by name; the
// props its upgrade-master row names are woken and show the saved pattern, storage state and placement.
// The room's cell (0, 0) is centred on its origin, one unit per cell; it is never turned.
// Misuse: calling SetupUpgradedProp or ApplyUpgradedFromData before Setup; asking for a prop the row lacks
// (GetUpgradedProp throws).
#include "data/master/HouseMasterJson.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshData.h"
#include "engine/scene/Component.h"
#include "home/rooms/HeightSwitcherController.h"
#include "home/rooms/UpgradedProp.h"
#include "home/rooms/WallController.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

class MyHousePropLoader;

class MyHouseRoom : public Engine::Component {
public:
    static constexpr std::string_view Suffix = "_Room";
    // Half of the wall's thickness: props stop this far short of the room's rim unless their look reaches in.
    static constexpr float WallThickness = 0.09f;

    void Setup(const Master::UpgradeMasterJson::BlockMasterJson& upgradeBMasterJson, glm::vec2 cellSize);
    void SetupUpgradedProp(MyHousePropLoader& propLoader);
    void ApplyUpgradedFromData();

    UpgradedProp& GetUpgradedProp(int upgradeId) const;
    int GetUpgradePatternMax(int upgradeId) const { return GetUpgradedProp(upgradeId).PatternMax(); }
    std::vector<int> GetRequestRewardPatterns(int upgradeId) const {
        return GetUpgradedProp(upgradeId).GetRequestRewardPatterns();
    }
    void PreviewUpgraded(int upgradeId, int selectedPattern);
    void StopPreviewUpgraded(int upgradeId);
    void PutInStorage(int upgradeId);
    void TakeOutStorage(int upgradeId);

    // World box of the room's floor area, centre and half extents; with ignoreWallThickness it reaches the rim.
    Engine::Bounds CalculateRoomBounds(bool ignoreWallThickness) const;
    std::vector<HeightSwitcherController*> GetAllHSwitchersController();
    void DestroyInactiveProps();

    glm::vec3 GetTotalSize() const { return {_cellSize.x, 1, _cellSize.y}; }
    void SetCellSizeForDebug(int width, int height) { _cellSize = {width, height}; }
    const Master::UpgradeMasterJson::BlockMasterJson& UpgradeMaster() const { return _upgradeBMasterJson; }
    // The prop of a name, or null.
    UpgradedProp* FindProp(std::string_view propName) const;

private:
    // The row's prop, or null after logging "{PropName} is not found.".
    UpgradedProp* PropOfRow(const Master::UpgradeMasterJson::ContentMasterJson& content) const;
    const Master::UpgradeMasterJson::ContentMasterJson* ContentOf(int upgradeId) const;

    std::map<std::string, Engine::Ref<UpgradedProp>, std::less<>> _upgradedPropDictionary;
    glm::vec2 _cellSize{1};
    Master::UpgradeMasterJson::BlockMasterJson _upgradeBMasterJson;
    Engine::Ref<WallController> _wallController;
};

} // namespace Game
