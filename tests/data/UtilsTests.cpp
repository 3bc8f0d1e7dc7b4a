/*
 * Pins the exact orders Shuffle gives for fixed seeds on vectors and arrays, and its behaviour on
 * short lists and extreme seeds.
 */
#include "data/Utils.h"

#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(Shuffle, DependsOnlyOnTheSeedAndItsMagnitude) {
    struct Case {
        int seed;
        std::vector<int> order;
    };
    // Seeds 5 and -5 share one expected order, as the sign makes no difference.
    for (const Case& c : {Case{1, {1, 0, 3, 5, 2, 4}}, Case{5, {2, 0, 3, 4, 1, 5}}, Case{-5, {2, 0, 3, 4, 1, 5}}}) {
        std::vector<int> items{0, 1, 2, 3, 4, 5};
        Game::Utils::Shuffle(items, c.seed);
        EXPECT_EQ(items, c.order) << "seed " << c.seed;
    }
    std::array<int, 6> array{0, 1, 2, 3, 4, 5};
    Game::Utils::Shuffle(array, 1);
    EXPECT_EQ(array, (std::array<int, 6>{1, 0, 3, 5, 2, 4}));
}

TEST(Shuffle, LeavesEmptyAndSingleListsAloneAndTakesTheSmallestSeed) {
    std::vector<int> empty;
    Game::Utils::Shuffle(empty, 3);
    std::vector<int> one{7};
    Game::Utils::Shuffle(one, 3);
    EXPECT_EQ(one, std::vector<int>{7});
    std::vector<int> smallest{0, 1, 2, 3}, largest{0, 1, 2, 3};
    // The magnitude of the smallest int32, 2147483648, does not fit in an int32, so this seed is
    // expected to act like 2147483647.
    Game::Utils::Shuffle(smallest, std::numeric_limits<std::int32_t>::min());
    Game::Utils::Shuffle(largest, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(smallest, largest);
}

} // namespace
