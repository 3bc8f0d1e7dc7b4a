/*
 * Each side of each placed cell is probed against offset cells to grade its wall, and the graded
 * walls then decide the pillars. Compute walks the blocks twice with the same visitor: the first
 * pass records the walls and files their keys by height, the second reads those key sets. Cells
 * without a coordinate are passed over.
 */
#include "home/WallHeights.h"

#include <array>
#include <map>

namespace Game::WallHeights {
namespace {

struct Offset {
    int di;
    int dj;
    Height height;
};

// Looked through in order; the first covered cell decides. Right and Down have none.
const std::map<Direction, std::vector<Offset>>& WallSettingsMap() {
    // Built once, on the first call. The Short entry must stay first in its list: a room right
    // next door often comes with others further on, and a Medium entry met earlier would win.
    static const std::map<Direction, std::vector<Offset>> map = [] {
        std::map<Direction, std::vector<Offset>> m;
        auto& left = m[Direction::Left];
        left.push_back({-1, 0, Height::Short});
        for (int d = 2; d <= 5; ++d)
            left.push_back({-d, 0, Height::Medium});
        // For the Left wall of cell (4, 2) the lists give (3, 2) Short, then (2, 2) to (-1, 2) and
        // (3, 3) to (3, 7) Medium.
        for (int d = 1; d <= 5; ++d)
            left.push_back({-1, d, Height::Medium});
        auto& up = m[Direction::Up];
        up.push_back({0, 1, Height::Short});
        for (int d = 2; d <= 5; ++d)
            up.push_back({0, d, Height::Medium});
        for (int d = 1; d <= 5; ++d)
            up.push_back({-d, 1, Height::Medium});
        // The only cell outside the wall's own column that counts at two steps in j.
        up.push_back({-1, 2, Height::Medium});
        return m;
    }();
    return map;
}

Height WallHeight(const std::vector<MyHouseBlock*>& blocks, Coordinate at, Direction side, bool allowTall) {
    const auto list = WallSettingsMap().find(side);
    // A side without a list ends here too, so Right and Down stay Short even when tall walls are
    // allowed.
    if (!allowTall || list == WallSettingsMap().end())
        return Height::Short;
    for (const Offset& o : list->second)
        if (GetBlockCell(blocks, Coordinate::Get(at.I() + o.di, at.J() + o.dj)))
            return o.height;
    return Height::Tall;
}

} // namespace

bool PillarRequired(const std::set<WallKey>& allWalls, int i, int j, Direction dir) {
    return allWalls.contains({i, j, dir}) || allWalls.contains({i, j, DirectionUtils::Counterclockwise(dir)});
}

Plan Compute(const std::vector<MyHouseBlock*>& blocks, bool allowTall) {
    Plan plan;
    // One key set per height, indexed by the height's value.
    std::array<std::set<WallKey>, 3> walls;
    auto forEachSide = [&](auto visit) {
        for (const MyHouseBlock* block : blocks)
            for (const MyHouseBlockCell* cell : block->BlockCells())
                if (const std::optional<Coordinate> at = cell->Coordinate())
                    for (Direction side : DirectionUtils::Directions)
                        visit(*block, *cell, *at, side);
    };
    forEachSide([&](const MyHouseBlock& block, const MyHouseBlockCell& cell, Coordinate at, Direction side) {
        if (!cell.HasWall(side))
            return;
        const Height height = WallHeight(blocks, at, side, allowTall);
        plan.walls.push_back({&block, cell.LocalCoordinate(), side, height});
        walls[static_cast<std::size_t>(height)].insert({at.I(), at.J(), side});
    });
    // Needs the finished key sets, since a corner depends on two walls of the cell. Heights are
    // tried from Tall down and the first match ends the visit, giving at most one pillar per side
    // and none where neither wall exists.
    forEachSide([&](const MyHouseBlock& block, const MyHouseBlockCell& cell, Coordinate at, Direction side) {
        for (Height height : {Height::Tall, Height::Medium, Height::Short})
            if (PillarRequired(walls[static_cast<std::size_t>(height)], at.I(), at.J(), side)) {
                plan.pillars.push_back({&block, cell.LocalCoordinate(), side, height});
                return;
            }
    });
    return plan;
}

} // namespace Game::WallHeights
