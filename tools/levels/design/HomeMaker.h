#pragma once
// HomeMaker: draws a believable home from a seeded random source: a compact outline (a rectangle, or an L, T or U,
// with cut or rounded corners when asked), split wall by wall into rooms of mixed sizes, named by size and place
// (a large living room, small baths, a hall at the front door, corridors that join, balconies, terraces and
// gardens on the outside wall), joined by doors that run from the front door through the public rooms to the
// private ones. Nothing is judged here: the caller solves and weighs what it gets.
// Misuse: asking for more rooms than an 8x8 outline holds; it gives up (nullopt) as for any failed draw.
#include "HomePlan.h"

#include <optional>
#include <random>

namespace Levels {

struct HomeBrief {
    int Rooms = 4;
    bool RoundCorners = false;
    bool CutCorners = false;
    bool Partitions = false;
};

class HomeMaker {
public:
    HomeMaker() = delete;

    static constexpr int MaxSize = 8;
    static std::optional<HomePlan> Make(std::mt19937& random, const HomeBrief& brief);
};

} // namespace Levels
