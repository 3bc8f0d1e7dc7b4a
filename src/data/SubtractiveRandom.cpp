/*
 * Fills a table of 55 numbers from the seed, mixes it, then draws each number as the difference of
 * two entries and writes it back, so every draw changes later ones.
 */
#include "data/SubtractiveRandom.h"

#include <cstdlib>
#include <limits>

namespace Game {
namespace {

constexpr std::int32_t MBig = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t MSeed = 161803398;

// The generator's arithmetic wraps around in 32 bits, as its reference form does for large seeds.
std::int32_t Minus(std::int32_t a, std::int32_t b) {
    // Subtracting in 64 bits avoids signed overflow, which is undefined.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(a) - static_cast<std::int64_t>(b));
}

} // namespace

SubtractiveRandom::SubtractiveRandom(std::int32_t seed) {
    // The smallest 32-bit integer has no positive counterpart, so std::abs cannot take it.
    const std::int32_t s = seed == std::numeric_limits<std::int32_t>::min() ? MBig : std::abs(seed);
    std::int32_t mj = Minus(MSeed, s);
    _table[55] = mj;
    std::int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so the slots 21, 42, 8 and so on cover 1 to 54 once each;
        // slot 0 stays unused.
        const int ii = (21 * i) % 55;
        _table[ii] = mk;
        mk = Minus(mj, mk);
        if (mk < 0)
            mk += MBig;
        mj = _table[ii];
    }
    for (int k = 0; k < 4; ++k)
        for (int i = 1; i < 56; ++i) {
            _table[i] = Minus(_table[i], _table[1 + (i + 30) % 55]);
            if (_table[i] < 0)
                _table[i] += MBig;
        }
}

std::int32_t SubtractiveRandom::NextRaw() {
    if (++_next >= 56)
        _next = 1;
    if (++_nextP >= 56)
        _nextP = 1;
    std::int32_t r = Minus(_table[_next], _table[_nextP]);
    // Keeps the result below MBig, so that Next's fraction stays under 1 and hi is not returned.
    if (r == MBig)
        --r;
    if (r < 0)
        r += MBig;
    _table[_next] = r;
    return r;
}

std::int32_t SubtractiveRandom::Next(std::int32_t lo, std::int32_t hi) {
    const double u = NextRaw() * (1.0 / MBig);
    return lo + static_cast<std::int32_t>(u * (static_cast<double>(hi) - lo));
}

} // namespace Game
