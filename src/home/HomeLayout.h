#pragma once
// HomeLayout: where the houses stand in the world, one grid area per house in house order, and the root of the
// floor-plan trays. An area is the middle of the near (low z) edge of its house's grid.
// Contract: GetGridAreaCenterBottom throws std::out_of_range naming "areaIndex" for an index without an area.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <glm/glm.hpp>
#include <vector>

namespace Game {

class MyHouseGroup;

class HomeLayout : public Engine::Component {
public:
    void SetGridAreas(std::vector<glm::vec3> gridAreas) { _gridAreas = std::move(gridAreas); }
    void SetBlockListRoot(Engine::Transform& root) { _blockListRoot = &root.GameObject(); }
    void Setup(MyHouseGroup& houseGroup) const;
    glm::vec3 GetGridAreaCenterBottom(int areaIndex) const;
    int AreaCount() const { return static_cast<int>(_gridAreas.size()); }
    Engine::Transform* BlockListRoot() const;

private:
    std::vector<glm::vec3> _gridAreas;
    Engine::Ref<Engine::GameObject> _blockListRoot;
};

} // namespace Game
