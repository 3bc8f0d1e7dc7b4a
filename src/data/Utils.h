#pragma once
// Utils::Shuffle: shuffles in place in an order that depends only on the seed, so a level's tray looks the same
// for every player. Each call has a generator of its own.
#include "data/SubtractiveRandom.h"

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace Game::Utils {

template <typename T>
void Shuffle(std::span<T> items, std::int32_t seed) {
    SubtractiveRandom random(seed);
    const auto n = static_cast<std::int32_t>(items.size());
    for (std::int32_t i = 0; i < n; ++i)
        std::swap(items[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(random.Next(i, n))]);
}

template <typename T>
void Shuffle(std::vector<T>& items, std::int32_t seed) {
    Shuffle(std::span<T>(items), seed);
}

template <typename T, std::size_t N>
void Shuffle(std::array<T, N>& items, std::int32_t seed) {
    Shuffle(std::span<T>(items), seed);
}

} // namespace Game::Utils
