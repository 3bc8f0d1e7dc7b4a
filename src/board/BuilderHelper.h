#pragma once
// BuilderHelper: makes the board's objects from plain descriptions. The stage builder, the level tools and tests
// all build through here, so a block, a grid and a grid lock are put together one way.
// Every function checks its input first and throws std::invalid_argument or std::out_of_range saying what is
// wrong; what it made before the error is destroyed, so no half-built object stays in the scene.
#include "board/Block.h"
#include "board/Grid.h"
#include "board/GridLock.h"
#include "board/PrefabMap.h"
#include "data/grid/CellVocabulary.h"

#include <vector>

namespace Game::BuilderHelper {

struct CellPlan {
    int I = 0;
    int J = 0;
    SideType Up = SideType::None;
    SideType Right = SideType::None;
    SideType Down = SideType::None;
    SideType Left = SideType::None;
    Diagonal Diagonal = Game::Diagonal::None;
    Round Round = Game::Round::None;
};

struct SidePlan {
    int I = 0;
    int J = 0;
    Direction Direction = Game::Direction::Up;
};

// A side code, shape code or direction read from outside, checked against its enumeration.
SideType CheckSideType(int code);
Diagonal CheckDiagonal(int code);
Round CheckRound(int code);
Direction CheckDirection(int code);
GimmickType CheckGimmickType(int code);

// A new cell at world (I, 0, J), shaped by the plan.
BlockCell& CreateBlockCell(const PrefabMap::Addresses& prefabs, const CellPlan& plan);
// A block at the componentwise minimum of its cells; entrances apply to cells at their (I, J).
Block& CreateBlock(const PrefabMap::Addresses& prefabs, const std::vector<CellPlan>& cells, bool fake,
                   const std::vector<SidePlan>& entrances = {}, const std::vector<SidePlan>& entranceInsideLs = {},
                   const std::vector<SidePlan>& entranceInsideRs = {});
// A grid of the given cells; two halves on one square merge into one full cell. Doors at entrances.
Grid& CreateGrid(const PrefabMap::Addresses& prefabs, const std::vector<CellPlan>& cells,
                 const std::vector<SidePlan>& entrances = {});
// A lock over coordinates at a world position, its cells locked on the grid.
GridLock& CreateGridLock(const PrefabMap::Addresses& prefabs, Grid& grid, const std::vector<Coordinate>& cells,
                         int count, glm::vec3 position);

} // namespace Game::BuilderHelper
