#include "Road.h"

#include <algorithm>
#include <array>

namespace Levels {

int Road::FirstLevel(Gimmick gimmick) {
    switch (gimmick) {
    case Gimmick::Pin:
        return 8;
    case Gimmick::Lock:
        return 14;
    case Gimmick::Box:
        return 22;
    case Gimmick::Secret:
        return 30;
    case Gimmick::Bomb:
        return 66;
    case Gimmick::WideDoor:
        return 6;
    case Gimmick::GridLock:
        return 34;
    case Gimmick::None:
        break;
    }
    return 0;
}

const char* Road::Name(Gimmick gimmick) {
    static constexpr std::array<const char*, 8> names = {"",     "pinned room",     "lock",     "box", "secret name",
                                                         "bomb", "wide front door", "grid lock"};
    return names[static_cast<std::size_t>(gimmick)];
}

LevelAsk Road::Level(int number) {
    LevelAsk level{.Number = number, .Hard = number >= 10 && (number - 10) % 7 == 0, .Breather = false, .Stages = {}};
    level.Breather = !level.Hard && number % 5 == 0;
    int last = std::min(12, 6 + number / 18);
    if (level.Hard)
        last = std::min(12, last + 1);
    if (level.Breather)
        last -= 2;
    for (int k = 0; k < 3; ++k)
        level.Stages.push_back({std::max(4, last - 2 + k), Gimmick::None, false});

    // One gimmick a stage at most; the level that brings one in opens with it in a small stage.
    static constexpr std::array<Gimmick, 7> order = {Gimmick::WideDoor, Gimmick::Pin,    Gimmick::Lock, Gimmick::Box,
                                                     Gimmick::GridLock, Gimmick::Secret, Gimmick::Bomb};
    for (Gimmick gimmick : order)
        if (FirstLevel(gimmick) == number) {
            level.Stages[0] = {4, gimmick, true};
            level.Stages[1].Feature = gimmick;
            return level;
        }
    // Later levels take up the gimmicks met so far in turn, on the middle or last stage.
    std::vector<Gimmick> met;
    for (Gimmick gimmick : order)
        if (FirstLevel(gimmick) < number)
            met.push_back(gimmick);
    if (!met.empty() && number % 3 != 1) {
        // Two levels in three carry one; the k-th of them takes the gimmicks in turn, a step further each round.
        const int k = number - 1 - (number + 1) / 3;
        const int size = static_cast<int>(met.size());
        const Gimmick gimmick = met[static_cast<std::size_t>((k + k / size) % size)];
        level.Stages[static_cast<std::size_t>(1 + number % 2)].Feature = gimmick;
    }
    return level;
}

LevelAsk Road::Day(int day) {
    static constexpr std::array<Gimmick, 8> features = {Gimmick::None, Gimmick::Lock,    Gimmick::WideDoor,
                                                        Gimmick::Pin,  Gimmick::Secret,  Gimmick::Box,
                                                        Gimmick::None, Gimmick::GridLock};
    // Numbered past the road, so the maker's choices that follow the level number (corners, doors deciding) hold.
    return {.Number = 1000 + day,
            .Hard = false,
            .Breather = false,
            .Stages = {{6 + day % 4, features[static_cast<std::size_t>(day % 8)], false}}};
}

} // namespace Levels
