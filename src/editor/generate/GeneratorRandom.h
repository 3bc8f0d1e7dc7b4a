#pragma once
// GeneratorRandom: the random source the stage generators draw from. The same seed gives the same numbers on every
// machine (a Mersenne twister with our own bounded draws, not the library's distributions), so a seed names a stage.
// Fork() makes an independent child for one operation while keeping the whole run repeatable.
// Misuse: Below(0) or an empty Range return the lower bound instead of drawing; Pick on an empty list is undefined.
#include <cstddef>
#include <cstdint>
#include <random>

namespace StageEdit {

class GeneratorRandom {
public:
    explicit GeneratorRandom(std::uint32_t seed) : _engine(seed) {}

    // Uniform in [0, n).
    int Below(int n);
    // Uniform in [lo, hi).
    int Range(int lo, int hi) { return lo + Below(hi - lo); }
    // The element at a uniform index; the list must not be empty.
    template <typename List>
    auto& Pick(List& list) {
        return list[static_cast<std::size_t>(Below(static_cast<int>(list.size())))];
    }
    // Uniform non-negative 32-bit integer.
    int Any() { return static_cast<int>(_engine() >> 1); }
    // A new source seeded from this one.
    GeneratorRandom Fork() { return GeneratorRandom(static_cast<std::uint32_t>(_engine())); }

private:
    std::mt19937 _engine;
};

} // namespace StageEdit
