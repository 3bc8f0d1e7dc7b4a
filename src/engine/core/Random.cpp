/*
 * Draws every number from one mt19937, seeded by random_device on first use.
 */
#include "engine/core/Random.h"

namespace Engine::Random {

std::mt19937& Source() {
    static std::mt19937 source{std::random_device{}()};
    return source;
}

void Seed(std::uint32_t seed) { Source().seed(seed); }

int Range(int lo, int hi) {
    if (hi <= lo)
        return lo;
    // The distribution includes both ends, hence hi - 1: Range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(lo, hi - 1)(Source());
}

float Range(float lo, float hi) { return lo + (hi - lo) * Value(); }

float Value() { return std::generate_canonical<float, 24>(Source()); }

} // namespace Engine::Random
