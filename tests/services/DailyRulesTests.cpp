/*
 * Checks the rules that depend on the calendar or on saved progress: the gift gauge, the daily
 * bonus, the step rewards and the monthly challenge. The tests set or advance the fixture's clock,
 * call the rules and read the result back from them or from the savers. Much of the state lives in
 * those savers, so the order of calls within a test matters. Time limits are mostly tried just
 * before and just after they pass.
 */
#include "ServicesFixture.h"
#include "services/economy/DailyRules.h"
#include "services/economy/LocalDate.h"

#include <stdexcept>

namespace {

using namespace Game;

class DailyRulesTest : public ServicesTest::ServicesFixture {};

TEST_F(DailyRulesTest, TheGiftGaugeGrowsFromTenToFifteen) {
    // Nine steps bring the gauge to 9 of 10 and the tenth fills it. The returned info still shows
    // 9, 10 and 10, while the saved progress is already back at 0 and the next gauge needs 11.
    for (int i = 0; i < 9; ++i)
        GiftProgressUtils::IncrementProgress();
    const GiftProgressInfo tenth = GiftProgressUtils::IncrementProgress();
    EXPECT_EQ(std::tuple(tenth.OldProgress, tenth.NewProgress, tenth.MaxProgress), std::tuple(9, 10, 10));
    EXPECT_EQ(SaveData::GiftProgressDataSaver::Instance().Data().Progress, 0);
    EXPECT_EQ(GiftProgressUtils::GetMaxProgress(), 11);
    // At one more step per completion, 7 would give 17; the expected 15 is the ceiling.
    SaveData::GiftProgressDataSaver::Instance().Data().CompleteCount = 7;
    EXPECT_EQ(GiftProgressUtils::GetMaxProgress(), 15);
}

TEST_F(DailyRulesTest, TheDailyBonusDayTurnsAtFivePm) {
    EXPECT_TRUE(DailyBonusUtils::IsFirst());
    EXPECT_TRUE(DailyBonusUtils::CanReceive());
    // A claim at 16:59 still belongs to the bonus day that began at 17:00 the day before, so one
    // minute later a new one is open.
    SetLocalTime(2026, 3, 10, 16, 59, 0);
    DailyBonusUtils::SaveReceivedTime();
    EXPECT_FALSE(DailyBonusUtils::CanReceive());
    Advance(60);
    EXPECT_TRUE(DailyBonusUtils::CanReceive()) << "claimed at 16:59, open again at 17:00";
    DailyBonusUtils::SaveReceivedTime();
    // The claim made at 17:00 on the 10th holds through 16:59:59 on the 11th, and the next second
    // opens the bonus again.
    SetLocalTime(2026, 3, 11, 16, 59, 59);
    EXPECT_FALSE(DailyBonusUtils::CanReceive());
    Advance(1);
    EXPECT_TRUE(DailyBonusUtils::CanReceive());
    EXPECT_FALSE(DailyBonusUtils::IsFirst());
}

TEST_F(DailyRulesTest, TheStepLadderRestartsAfterMidnightAndFreeClaimsAreHourly) {
    using Engine::TicksPerDay;
    using LocalDate::FromDate;
    const Engine::Ticks day = FromDate(2026, 3, 10);
    // 23:59 and 00:00 of the same date share one cutoff, the midnight that ends that date. A time
    // exactly at midnight counts to the day it starts.
    EXPECT_EQ(StepRewardUtils::CalcCutoffTime(day + TicksPerDay - Engine::TicksPerMinute), day + TicksPerDay);
    EXPECT_EQ(StepRewardUtils::CalcCutoffTime(day), day + TicksPerDay);

    // Two rungs taken, the last at 22:00: the third is on offer until midnight, then the first again.
    const Engine::Ticks taken = FromDate(2026, 3, 10, 22);
    EXPECT_EQ(StepRewardUtils::OfferedStep(3, taken, taken), 3);
    EXPECT_EQ(StepRewardUtils::OfferedStep(3, taken, FromDate(2026, 3, 10, 23, 59)), 3);
    EXPECT_EQ(StepRewardUtils::OfferedStep(3, taken, FromDate(2026, 3, 11, 0, 0, 1)), 1);
    // Step 5 stands for a ladder with nothing left, since only four rungs exist. It too goes back
    // to 1 after midnight, and asking for its coins throws.
    EXPECT_EQ(StepRewardUtils::OfferedStep(5, taken, FromDate(2026, 3, 11, 0, 0, 1)), 1) << "all four taken";
    EXPECT_EQ(StepRewardUtils::GetStepCoin(4), 100);
    EXPECT_THROW(StepRewardUtils::GetStepCoin(5), std::out_of_range);

    const Engine::Ticks free = FromDate(2026, 3, 11, 10);
    // At 3599 seconds one second is still left; at 3600 the time left is zero or less, which means
    // the next free claim is open.
    EXPECT_GT(StepRewardUtils::FreeTimeLeft(free, free + 3599 * Engine::TicksPerSecond), 0);
    EXPECT_LE(StepRewardUtils::FreeTimeLeft(free, free + 3600 * Engine::TicksPerSecond), 0);
}

TEST_F(DailyRulesTest, TheChallengeBelongsToItsMonth) {
    SetLocalTime(2026, 3, 31, 23, 0, 0);
    EXPECT_TRUE(DailyChallengeUtils::IsFirstChallengeOfMonth());
    DailyChallengeUtils::StartThisMonthChallenge();
    DailyChallengeUtils::CompleteDay(31);
    EXPECT_TRUE(DailyChallengeUtils::IsTodayCompleted());
    // The start level follows the challenged month: 32 is expected for March here and 1 for April
    // below.
    EXPECT_EQ(DailyChallengeUtils::GetStartLevelInChallengingMonth(), 32);

    SetLocalTime(2026, 4, 1, 0, 30, 0);
    // The saved challenge is still March's, so a completed day 1 must not pass for 1 April
    // although the day number fits. Once April's challenge is started the month does fit, so the
    // old day must be gone by then.
    SaveData::DailyChallengeDataSaver::Instance().Data().CompletedDays = {1};
    EXPECT_TRUE(DailyChallengeUtils::IsFirstChallengeOfMonth());
    EXPECT_FALSE(DailyChallengeUtils::IsTodayCompleted()) << "last month's days do not count";
    DailyChallengeUtils::StartThisMonthChallenge();
    EXPECT_FALSE(DailyChallengeUtils::IsTodayCompleted());
    EXPECT_EQ(DailyChallengeUtils::GetCheckedGaugeProgress(), 0);
    EXPECT_EQ(DailyChallengeUtils::GetStartLevelInChallengingMonth(), 1);

    // A month outside the calendar, written straight into the save, must throw rather than give a
    // level.
    SaveData::DailyChallengeDataSaver::Instance().Data().ChallengingYearMonth = SaveData::YearMonth{2026, 13};
    EXPECT_THROW(DailyChallengeUtils::GetStartLevelInChallengingMonth(), std::out_of_range);
}

TEST_F(DailyRulesTest, ChestsPayOnlyTheMilestoneReached) {
    SetLocalTime(2026, 4, 5, 12, 0, 0); // April has 30 days
    struct Case {
        int from, to, coins;
    };
    // A chest pays when progress lands on 7, 14, 21 or the month's last day. Going from 5 to 8
    // passes 7 without landing on it and pays nothing, and neither does staying at 7.
    for (const Case& c : {Case{6, 7, 30}, Case{13, 14, 50}, Case{20, 21, 50}, Case{29, 30, 100}, Case{7, 7, 0},
                          Case{8, 9, 0}, Case{5, 8, 0}}) {
        EXPECT_EQ(DailyChallengeUtils::CalcReceiveChestCoin(c.from, c.to), c.coins) << c.from << "->" << c.to;
    }
    SetLocalTime(2026, 5, 5, 12, 0, 0);
    // May has 31 days, so 30 is an ordinary day there and the last chest moves to 31.
    EXPECT_EQ(DailyChallengeUtils::CalcReceiveChestCoin(29, 30), 0);
    EXPECT_EQ(DailyChallengeUtils::CalcReceiveChestCoin(30, 31), 100);
}

TEST_F(DailyRulesTest, TheDefaultDayIsTheLatestOpenOne) {
    SetLocalTime(2026, 3, 5, 12, 0, 0);
    DailyChallengeUtils::StartThisMonthChallenge();
    DailyChallengeUtils::CompleteDay(5);
    DailyChallengeUtils::CompleteDay(3);
    // With 3 and 5 done on the 5th, days 1, 2 and 4 are open and the latest is 4. Once all five
    // are done the answer is -1, as days still to come are not offered.
    EXPECT_EQ(DailyChallengeUtils::GetDefaultSelectDay(), 4);
    for (int day : {1, 2, 4})
        DailyChallengeUtils::CompleteDay(day);
    EXPECT_EQ(DailyChallengeUtils::GetDefaultSelectDay(), -1);
    DailyChallengeUtils::CheckGaugeProgress();
    EXPECT_EQ(DailyChallengeUtils::GetCheckedGaugeProgress(), 5);
}

TEST_F(DailyRulesTest, CalendarHelpers) {
    // 2028 is a leap year; 2100 is not, being a century that 400 does not divide.
    EXPECT_EQ(DailyChallengeUtils::GetDaysInMonth(2028, 2), 29);
    EXPECT_EQ(DailyChallengeUtils::GetDaysInMonth(2100, 2), 28);
    const Engine::Ticks date = LocalDate::FromDate(2026, 12, 29, 15, 0);
    EXPECT_EQ(DailyChallengeUtils::GetFirstDayOfMonth(date), LocalDate::FromDate(2026, 12, 1));
    // Tuesday is 2, so the count has Sunday as 0.
    EXPECT_EQ(LocalDate::DayOfWeek(date), 2) << "a Tuesday";
    EXPECT_EQ(LocalDate::FromDate(1970, 1, 1), Engine::UnixEpochTicks);
}

} // namespace
