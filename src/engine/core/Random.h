#pragma once
// The one shared random source. Tests seed it, so the same seed gives the same game.
#include <cstdint>
#include <random>

namespace Engine::Random {

std::mt19937& Source();
void Seed(std::uint32_t seed);

// A whole number in [lo, hi); lo when the range is empty.
int Range(int lo, int hi);
// A float in [lo, hi].
float Range(float lo, float hi);
// A float in [0, 1].
float Value();

} // namespace Engine::Random
