/*
 * Derives the box around a board's cells and uses its lowest corner as the origin for turning
 * world positions into coordinates and back. Setup has to come first, because the conversions and
 * centre positions read the bounds it stores. UpdateLock compares the number of fixed blocks with
 * each lock's requirement and frees the cells under the locks that are met.
 */
#include "board/Grid.h"

#include "board/PrefabMap.h"
#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <limits>

namespace Game {

void Grid::Setup(std::vector<GridCell*> gridCells) {
    _gridCells = std::move(gridCells);
    _gridBounds = CalcGridBounds(_gridCells);
}

Grid::Bounds Grid::CalcGridBounds(const std::vector<GridCell*>& gridCells) {
    glm::vec3 lo(std::numeric_limits<float>::max());
    // Starts at -max() because min() is the smallest positive float, which would win over
    // positions that are all negative.
    glm::vec3 hi(-std::numeric_limits<float>::max());
    for (const GridCell* cell : gridCells) {
        lo = glm::min(lo, cell->Transform().LocalPosition());
        hi = glm::max(hi, cell->Transform().LocalPosition());
    }
    if (gridCells.empty())
        return {};
    // Extents run between the outer cell centres: cells at x 0 to 6 give centre 3 and extent 3,
    // hence the extra 1 in Width.
    return {(hi + lo) * 0.5f, (hi - lo) * 0.5f};
}

GridCell* Grid::GetGridCell(Coordinate coord) const {
    for (GridCell* cell : _gridCells)
        if (cell->Coordinate() == coord)
            return cell;
    return nullptr;
}

Coordinate Grid::ConvertToCoordinate(glm::vec3 worldPosition) const {
    const glm::vec3 origin = Transform().Position() + _gridBounds.center - _gridBounds.extents;
    // Rounds to the nearest cell centre, so an offset of 2.4 gives 2. Nothing is divided by
    // CellDistance, so this inverts ConvertToWorldPosition only while that constant is 1.
    return Coordinate::Get(Engine::RoundToInt(worldPosition.x - origin.x),
                           Engine::RoundToInt(worldPosition.z - origin.z));
}

glm::vec3 Grid::ConvertToWorldPosition(Coordinate coord) const {
    const glm::vec3 origin = Transform().Position() + _gridBounds.center - _gridBounds.extents;
    return {origin.x + static_cast<float>(coord.I()) * CellDistance, 0,
            origin.z + static_cast<float>(coord.J()) * CellDistance};
}

glm::vec3 Grid::GetCenterPosition() const { return Transform().Position() + _gridBounds.center; }

glm::vec3 Grid::GetCenterFrontPosition() const {
    const glm::vec3 c = GetCenterPosition();
    return {c.x, c.y, c.z - _gridBounds.extents.z};
}

void Grid::UpdateLock(int fixedCount) {
    std::vector<Engine::Ref<GridLock>> opened;
    for (const auto& ref : _gridLockList) {
        GridLock* lock = ref.Get();
        if (!lock)
            continue;
        // With 3 required, 2 fixed blocks show 1 and keep the lock closed; 3 or more show 0 and
        // open it.
        const int remaining = lock->RequiredUnlockCount() - fixedCount;
        lock->SetCount(std::max(remaining, 0));
        if (remaining > 0)
            continue;
        PrefabMap::CreateIfRegistered(PrefabMap::Current().UnlockEffectGamePrefab, &Transform(),
                                      lock->Transform().Position());
        for (Coordinate coord : lock->Coordinates())
            if (GridCell* cell = GetGridCell(coord))
                cell->UnlockForGame();
        opened.push_back(ref);
    }
    // Erasing waits until the loop over the list has ended, and destruction until the list has let
    // go of the opened locks. Refs that have died go as well.
    std::erase_if(_gridLockList, [&](const Engine::Ref<GridLock>& ref) {
        return !ref || std::find(opened.begin(), opened.end(), ref) != opened.end();
    });
    for (const auto& ref : opened)
        ref->GameObject().Destroy();
}

} // namespace Game
