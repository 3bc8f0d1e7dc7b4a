/*
 * Works out rewards and their timing from the saved records and the local clock. The step reward
 * functions are pure and take their times as arguments, while the daily bonus and the challenge
 * read LocalDate::Now() themselves. Challenge days are stored as bare day numbers that mean
 * something only together with the saved year and month, so StartThisMonthChallenge has to run
 * before a new month's days are added.
 */
#include "services/economy/DailyRules.h"

#include "data/Global.h"
#include "data/save/Savers.h"
#include "services/economy/LocalDate.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <stdexcept>

namespace Game {

using Engine::Ticks;
using namespace SaveData;

int GiftProgressUtils::GetMaxProgress() {
    // The gauge grows by one step per completion: 10 for the first, 11 for the second, and 15 from
    // the sixth on.
    return std::min(GiftProgressDataSaver::Instance().Data().CompleteCount + 10, 15);
}

GiftProgressInfo GiftProgressUtils::IncrementProgress() {
    GiftProgressData& data = GiftProgressDataSaver::Instance().Data();
    const int old = data.Progress;
    // Read before CompleteCount goes up, otherwise the result would carry the next gauge's length.
    // With no completions and progress 9 this returns 9, 10 and 10, stores progress 0, and the
    // next gauge needs 11.
    const int max = GetMaxProgress();
    if (old + 1 < max) {
        data.Progress = old + 1;
    } else {
        data.CompleteCount += 1;
        data.Progress = 0;
    }
    GiftProgressDataSaver::Instance().Save();
    return {old, old + 1, max};
}

Ticks StepRewardUtils::CalcCutoffTime(Ticks fromTime) {
    return LocalDate::StartOfDay(fromTime) + Global::StepReward::CutoffHour * Engine::TicksPerHour +
           Engine::TicksPerDay;
}

Ticks StepRewardUtils::FreeTimeLeft(Ticks lastFreeTicks, Ticks now) {
    return Global::StepReward::FreeIntervalHour * Engine::TicksPerHour - (now - lastFreeTicks);
}

int StepRewardUtils::OfferedStep(int step, Ticks lastStepTicks, Ticks now) {
    // A claim exactly at the cutoff still keeps its rung; only a later one falls back.
    return step > 1 && now > CalcCutoffTime(lastStepTicks) ? 1 : step;
}

int StepRewardUtils::GetStepCoin(int step) {
    if (step < 1 || step > Global::StepReward::MaxStep)
        throw std::out_of_range(fmt::format("No step reward {}", step));
    return Global::StepReward::GetCoin[static_cast<std::size_t>(step - 1)];
}

bool DailyBonusUtils::CanReceive() {
    const Ticks now = LocalDate::Now();
    // The latest turn of the bonus day. At 10:00 today's 17:00 is still ahead, so yesterday's
    // counts: a bonus taken yesterday at 16:00 can be followed by another, one taken at 18:00
    // cannot.
    Ticks boundary = LocalDate::StartOfDay(now) + Global::DailyBonus::DailyBonusCutoffHour * Engine::TicksPerHour;
    if (now < boundary)
        boundary -= Engine::TicksPerDay;
    return DailyBonusDataSaver::Instance().Data().LastReceivedTicks < boundary;
}

// A stamp of 0 means that no bonus has been received yet.
bool DailyBonusUtils::IsFirst() { return DailyBonusDataSaver::Instance().Data().LastReceivedTicks == 0; }

void DailyBonusUtils::SaveReceivedTime() {
    DailyBonusDataSaver::Instance().Data().LastReceivedTicks = LocalDate::Now();
    DailyBonusDataSaver::Instance().Save();
}

namespace {

LocalDate::Date Today() { return LocalDate::DateOf(LocalDate::Now()); }

DailyChallengeData& Challenge() { return DailyChallengeDataSaver::Instance().Data(); }

bool Contains(const std::vector<int>& days, int day) { return std::ranges::find(days, day) != days.end(); }

// Indexed by month - 1: odd months start at 32, even ones at 1. At one position per day, an even
// month ends by 31 and never reaches the odd months' range.
constexpr std::array<int, 12> StartLevelMap = {32, 1, 32, 1, 32, 1, 32, 1, 32, 1, 32, 1};

} // namespace

bool DailyChallengeUtils::IsFirstChallengeOfMonth() {
    const auto& month = Challenge().ChallengingYearMonth;
    const LocalDate::Date today = Today();
    // The year is compared too, so the same month a year later counts as new.
    return !month || month->Year != today.Year || month->Month != today.Month;
}

void DailyChallengeUtils::StartThisMonthChallenge() {
    const LocalDate::Date today = Today();
    DailyChallengeData& data = Challenge();
    data.ChallengingYearMonth = YearMonth{today.Year, today.Month};
    data.CompletedDays.clear();
    data.CheckedGaugeProgress = 0;
    DailyChallengeDataSaver::Instance().Save();
}

bool DailyChallengeUtils::IsTodayCompleted() {
    return !IsFirstChallengeOfMonth() && Contains(Challenge().CompletedDays, Today().Day);
}

void DailyChallengeUtils::CompleteDay(int day) {
    // The day must not be in the list yet: CheckGaugeProgress counts entries, not distinct days.
    Challenge().CompletedDays.push_back(day);
    DailyChallengeDataSaver::Instance().Save();
}

std::vector<int> DailyChallengeUtils::GetCompletedDays() { return Challenge().CompletedDays; }

int DailyChallengeUtils::GetCheckedGaugeProgress() { return Challenge().CheckedGaugeProgress; }

void DailyChallengeUtils::CheckGaugeProgress() {
    Challenge().CheckedGaugeProgress = static_cast<int>(Challenge().CompletedDays.size());
    DailyChallengeDataSaver::Instance().Save();
}

int DailyChallengeUtils::CalcReceiveChestCoin(int oldProgress, int newProgress) {
    // No progress, no chest, so asking again at 7 pays nothing. Otherwise only the value reached
    // is matched, which expects progress to move one day at a time: 6 to 7 pays coins[0], and 29
    // to 30 pays coins[3] in a month of 30 days.
    if (oldProgress == newProgress)
        return 0;
    const auto& coins = Global::DailyChallengeChestCoin;
    switch (newProgress) {
    case 21:
        return coins[2];
    case 14:
        return coins[1];
    case 7:
        return coins[0];
    default:
        break;
    }
    const LocalDate::Date today = Today();
    return newProgress == GetDaysInMonth(today.Year, today.Month) ? coins[3] : 0;
}

int DailyChallengeUtils::GetDefaultSelectDay() {
    const auto& done = Challenge().CompletedDays;
    // Searches backwards from today. The stored days are taken as this month's, so the month's
    // challenge must have been started.
    for (int day = Today().Day; day >= 1; --day)
        if (!Contains(done, day))
            return day;
    return -1;
}

int DailyChallengeUtils::GetChallengingMonth() {
    const auto& month = Challenge().ChallengingYearMonth;
    if (!month)
        throw std::logic_error("The daily challenge has not started");
    return month->Month;
}

int DailyChallengeUtils::GetStartLevelInChallengingMonth() {
    const int month = GetChallengingMonth();
    if (month < 1 || month > 12)
        throw std::out_of_range(fmt::format("Month {} is not defined in StartLevelMap.", month));
    return StartLevelMap[static_cast<std::size_t>(month - 1)];
}

int DailyChallengeUtils::GetDaysInMonth(int year, int month) { return LocalDate::DaysInMonth(year, month); }

Ticks DailyChallengeUtils::GetFirstDayOfMonth(Ticks date) {
    const LocalDate::Date day = LocalDate::DateOf(date);
    return LocalDate::FromDate(day.Year, day.Month, 1);
}

int DailyChallengeUtils::GetDayOfWeekIndex(int dayOfWeek) { return dayOfWeek; }

} // namespace Game
