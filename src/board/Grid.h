#pragma once
// Grid: the board of one stage (and of each house): its cells, their bounds and the grid locks still closed.
// Conversions count from the lowest cell, so they match the cells' own coordinates only when the smallest I and J
// are 0, as level records place them. Misuse: adding cells after Setup (the bounds go stale).
#include "board/GridCell.h"
#include "board/GridLock.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>
#include <vector>

namespace Game {

class Grid : public Engine::Component {
public:
    struct Bounds {
        glm::vec3 center{0};
        glm::vec3 extents{0};
    };
    static constexpr float CellDistance = 1.0f;

    void Setup(std::vector<GridCell*> gridCells);
    static Bounds CalcGridBounds(const std::vector<GridCell*>& gridCells);

    const std::vector<GridCell*>& GridCells() const { return _gridCells; }
    // nullptr for a coordinate off the board.
    GridCell* GetGridCell(Coordinate coord) const;
    Coordinate ConvertToCoordinate(glm::vec3 worldPosition) const;
    glm::vec3 ConvertToWorldPosition(Coordinate coord) const;
    glm::vec3 SnapToGrid(glm::vec3 position) const { return ConvertToWorldPosition(ConvertToCoordinate(position)); }
    glm::vec3 GetCenterPosition() const;
    glm::vec3 GetCenterFrontPosition() const;
    float Width() const { return _gridBounds.extents.x * 2 + 1; }
    float Height() const { return _gridBounds.extents.z * 2 + 1; }

    void AddGridLock(GridLock& gridLock) { _gridLockList.emplace_back(gridLock); }
    const std::vector<Engine::Ref<GridLock>>& GridLocks() const { return _gridLockList; }
    // Counts every closed lock down to what is still missing and opens those that reach zero.
    void UpdateLock(int fixedCount);

private:
    std::vector<GridCell*> _gridCells;
    Bounds _gridBounds;
    std::vector<Engine::Ref<GridLock>> _gridLockList;
};

} // namespace Game
