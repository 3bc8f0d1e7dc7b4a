#pragma once
// HeightSwitcherController: the wall pieces and pillars of one part of a room, found by the cell and side they
// belong to. AutoSetForEditor fills both lists from the switchers below it: objects named "MyHouseWall" are walls,
// "MyHousePillar" pillars.
// Misuse: adding pieces after AutoSetForEditor without running it again; they would not be found.
#include "data/grid/Coordinate.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "home/rooms/MyHouseHeightSwitcher.h"

#include <vector>

namespace Game {

class HeightSwitcherController : public Engine::Component {
public:
    static constexpr std::string_view WallName = "MyHouseWall";
    static constexpr std::string_view PillarName = "MyHousePillar";

    std::vector<MyHouseHeightSwitcher*> GetWallSwitchers(Coordinate localCoord, Direction dir) const;
    std::vector<MyHouseHeightSwitcher*> GetPillarSwitchers(Coordinate localCoord, Direction dir) const;
    void SwitchWallHeightToDefault();
    void AutoSetForEditor();

    std::size_t WallCount() const { return _wallSwitchers.size(); }
    std::size_t PillarCount() const { return _pillarSwitchers.size(); }

private:
    using Switchers = std::vector<Engine::Ref<MyHouseHeightSwitcher>>;
    static std::vector<MyHouseHeightSwitcher*> Matching(const Switchers& switchers, Coordinate localCoord,
                                                        Direction dir);

    Switchers _wallSwitchers;
    Switchers _pillarSwitchers;
};

} // namespace Game
