#include "home/HomeLayout.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "home/MyHouseGroup.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Game {

void HomeLayout::Setup(MyHouseGroup& houseGroup) const {
    const std::vector<MyHouse*> houses = houseGroup.MyHouses();
    if (houses.size() > _gridAreas.size()) {
        Engine::Log::Error(fmt::format("Error: The number of houses ({}) exceeds the number of grid areas ({}). "
                                       "Please ensure that there are enough grid areas to place all houses.",
                                       houses.size(), _gridAreas.size()));
        return;
    }
    for (std::size_t k = 0; k < houses.size(); ++k) {
        // The grid is centred in x on its area and starts at it in z: cell 0 stands half a grid to the left.
        const float toCellZero = 0.5f - houses[k]->Grid().Width() * 0.5f;
        houses[k]->Transform().SetPosition(GetGridAreaCenterBottom(static_cast<int>(k)) + glm::vec3(toCellZero, 0, 0));
    }
}

glm::vec3 HomeLayout::GetGridAreaCenterBottom(int areaIndex) const {
    if (areaIndex < 0 || areaIndex >= AreaCount())
        throw std::out_of_range("areaIndex: Invalid value.");
    return _gridAreas[static_cast<std::size_t>(areaIndex)];
}

Engine::Transform* HomeLayout::BlockListRoot() const { return _blockListRoot ? &_blockListRoot->Transform() : nullptr; }

} // namespace Game
