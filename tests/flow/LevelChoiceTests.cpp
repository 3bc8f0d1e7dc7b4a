/*
 * Checks the arithmetic that turns a player's level into a row of the level list, and a daily
 * challenge into an index. Rows count from 1 and daily indexes from 0. The functions depend on
 * their arguments alone, so tables of numbers are enough.
 */
#include "flow/LevelChoice.h"

#include <gtest/gtest.h>

namespace {

using namespace Game::LevelChoice;

TEST(LevelChoice, TheEndlessSequenceLoopsOverTheLaterPartOfTheList) {
    struct Case {
        int playerLevel;
        int listLength;
        int loopStart;
        int row;
    };
    // With 200 rows and a loop start of 119 the loop is 82 rows long: level 282 ends it on row 200
    // and 283 is back on 119. A loop start of 0 acts like 1, so level 9 of 3 gives row 3.
    const Case cases[] = {
        {1, 200, 119, 1},
        {200, 200, 119, 200},
        {201, 200, 119, 119},
        {202, 200, 119, 120},
        {282, 200, 119, 200},
        {283, 200, 119, 119},
        {3, 3, 45, 3},
        // A list shorter than its loop start loops whole, and a level below 1 plays the first row.
        {4, 3, 45, 1},
        {5, 3, 45, 2},
        {7, 3, 4, 1},
        {0, 3, 45, 1},
        {-5, 3, 45, 1},
        {9, 3, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.playerLevel << " of " << c.listLength);
        EXPECT_EQ(LoadedLevel(c.playerLevel, c.listLength, c.loopStart), c.row);
    }
}

TEST(LevelChoice, EachPatternHasItsLoopStartAndEveryOtherLoopsFrom45) {
    const std::pair<int, int> starts[] = {{2, 51},   {9, 39},  {10, 52}, {11, 41}, {12, 119}, {16, 189},
                                          {17, 100}, {18, 37}, {19, 43}, {0, 45},  {1, 45},   {-3, 45}};
    for (const auto& [pattern, start] : starts)
        EXPECT_EQ(LoopStart(pattern), start) << pattern;
}

// The first two arguments both count from 1, so each adds its value less one: 31 + 30 gives 61,
// and 79 + 21 gives 100, which wraps to 0 in a list of 100.
TEST(LevelChoice, ADailyChallengeDayWrapsAroundItsList) {
    EXPECT_EQ(DailyChallengeIndex(32, 1, 100), 31);
    EXPECT_EQ(DailyChallengeIndex(32, 31, 100), 61);
    EXPECT_EQ(DailyChallengeIndex(80, 22, 100), 0);
    EXPECT_EQ(DailyChallengeIndex(1, 1, 5), 0);
}

} // namespace
