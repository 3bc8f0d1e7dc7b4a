// MyHouseBuilder: wall and pillar heights, from the rule of WallHeights, shown and kept as each piece's default.
#include "home/MyHouseBuilder.h"

#include "home/WallHeights.h"

namespace Game {
namespace {

void Apply(const std::vector<MyHouseHeightSwitcher*>& switchers, WallHeights::Height height) {
    for (MyHouseHeightSwitcher* switcher : switchers) {
        switcher->SetDefaultTall(height);
        switcher->SwitchVisual(height);
    }
}

template <typename Find>
void ApplyAll(const std::vector<WallHeights::Piece>& pieces, Find find) {
    for (const WallHeights::Piece& piece : pieces) {
        MyHouseRoom* room = piece.block->Room();
        if (!room)
            continue;
        for (HeightSwitcherController* controller : room->GetAllHSwitchersController())
            Apply(find(*controller, piece), piece.height);
    }
}

} // namespace

void MyHouseBuilder::RefreshWalls(const MyHouseGroup& myHouseGroup) {
    for (MyHouse* house : myHouseGroup.MyHouses())
        RefreshWalls(house->BlockCollection().Blocks(), true);
}

void MyHouseBuilder::RefreshWalls(const std::vector<MyHouseBlock*>& blocks, bool allowTall) {
    const WallHeights::Plan plan = WallHeights::Compute(blocks, allowTall);
    ApplyAll(plan.walls, [](const HeightSwitcherController& c, const WallHeights::Piece& p) {
        return c.GetWallSwitchers(p.local, p.side);
    });
    ApplyAll(plan.pillars, [](const HeightSwitcherController& c, const WallHeights::Piece& p) {
        return c.GetPillarSwitchers(p.local, p.side);
    });
}

} // namespace Game
