#pragma once
// TrayCheck: whether the game's tray takes a stage's movable rooms for every level seed a player can meet, laid
// out as GameLayout lays them (shuffled by the seed, boxes last, first fit on ever finer lattices), while the
// finest lattice is left as room to spare. Pinned rooms start on the grid and take no slot.
#include "HomePlan.h"

namespace Levels {

class TrayCheck {
public:
    TrayCheck() = delete;

    static constexpr int LastSeed = 1000;
    static bool FitsEverySeed(const HomePlan& plan);
};

} // namespace Levels
