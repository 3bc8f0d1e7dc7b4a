#pragma once
// Knuth's subtractive generator in the exact form whose sequence the tray order depends on: the same seed gives
// the same numbers on every machine, and seeds s and -s give the same sequence.
#include <array>
#include <cstdint>

namespace Game {

class SubtractiveRandom {
public:
    explicit SubtractiveRandom(std::int32_t seed);

    // The next raw value, 0 to 2147483646.
    std::int32_t NextRaw();
    // The next integer in [lo, hi); hi must be above lo.
    std::int32_t Next(std::int32_t lo, std::int32_t hi);

private:
    std::array<std::int32_t, 56> _table{};
    int _next = 0;
    int _nextP = 21;
};

} // namespace Game
