/*
 * Checks from which level and stage on a feature is unlocked for a level pattern, and when its
 * notices show. A position is a pair of level and stage, and Nowhere stands for a feature without
 * one.
 */
#include "flow/UnlockPositions.h"

#include <gtest/gtest.h>

namespace {

using namespace Game::UnlockPositions;

TEST(UnlockPositions, FollowTheLevelPatternAndTheTimeLimitSwitch) {
    EXPECT_EQ(Hint(12), (Position{2, 2}));
    for (int pattern : {15, 16, 17})
        EXPECT_EQ(Hint(pattern), (Position{3, 0})) << pattern;
    EXPECT_EQ(Paint(17), (Position{5, 0}));
    EXPECT_EQ(Paint(18), (Position{3, 2}));
    EXPECT_EQ(Paint(12), Nowhere);
    EXPECT_EQ(TimeBooster(16, 0), Nowhere);
    EXPECT_EQ(TimeBooster(16, 1), (Position{5, 0}));
    EXPECT_EQ(TimeBooster(12, 1), (Position{3, 2}));
}

// Positions compare by level first and by stage second. For (3, 2), stage 1 of level 3 is too
// early, stage 3 has reached it, and so has stage 0 of level 4. IsAt holds only for the exact
// pair.
TEST(UnlockPositions, AreReachedFromTheirStageOnAndMetOnlyThere) {
    const Position paint = Paint(18);
    struct Case {
        int level;
        int stage;
        bool reached;
        bool at;
    };
    const Case cases[] = {{2, 2, false, false}, {3, 0, false, false}, {3, 1, false, false},
                          {3, 2, true, true},   {3, 3, true, false},  {4, 0, true, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(IsReached(paint, c.level, c.stage), c.reached) << c.level << "/" << c.stage;
        EXPECT_EQ(IsAt(paint, c.level, c.stage), c.at) << c.level << "/" << c.stage;
    }
    // The two questions differ for Nowhere: it counts as reached from the start, but no level and
    // stage may ever match it.
    EXPECT_TRUE(IsReached(Nowhere, 1, 0)) << "nothing to wait for";
    EXPECT_FALSE(IsAt(Nowhere, -1, -1)) << "no tutorial for what has no position";
}

// Pattern 12 shows its bomb notice even at stage 3 of level 66, while pattern 19 shows it only at
// stage 0 of level 22.
TEST(UnlockPositions, NoticesShowAtOneStageOrAtEveryStageOfTheirLevel) {
    EXPECT_TRUE(BombNotice(12).Matches(66, 3));
    EXPECT_FALSE(BombNotice(12).Matches(65, 0));
    EXPECT_TRUE(BombNotice(19).Matches(22, 0));
    EXPECT_FALSE(BombNotice(19).Matches(22, 1));
    EXPECT_TRUE(BombNotice(18).Matches(26, 0));
    EXPECT_TRUE(RotationAxisFinger(12).Matches(8, 2));
    EXPECT_TRUE(RotationAxisFinger(18).Matches(3, 0));
    EXPECT_FALSE(RotationAxisFinger(19).Matches(8, 0));
    EXPECT_TRUE(RotationAxisFinger(19).Matches(42, 0));
}

} // namespace
