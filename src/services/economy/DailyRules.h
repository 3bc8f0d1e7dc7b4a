#pragma once
// The rules that pay the player for coming back: the result screen's gift gauge, the hourly free claim with its
// ladder of ad-paid steps, the daily bonus (days turn at 17:00) and the monthly daily challenge. All clock rules use
// local time. Each write saves its record at once.
#include "engine/core/Ticks.h"

#include <vector>

namespace Game {

class GiftProgressInfo {
public:
    GiftProgressInfo(int oldProgress, int newProgress, int maxProgress)
        : OldProgress(oldProgress), NewProgress(newProgress), MaxProgress(maxProgress) {}
    int OldProgress;
    int NewProgress;
    int MaxProgress;
};

namespace GiftProgressUtils {
int GetMaxProgress();
// NewProgress equals MaxProgress exactly when this step filled the gauge; the stored progress is then back at 0.
GiftProgressInfo IncrementProgress();
} // namespace GiftProgressUtils

// The step reward's rules over the stamps of the last claims; the dialog applies them and the flow stores its claims.
namespace StepRewardUtils {
// The midnight after `fromTime`: the end of the step day that holds it.
Engine::Ticks CalcCutoffTime(Engine::Ticks fromTime);
// How long until the free claim opens again after the one at `lastFreeTicks`; 0 or less once it is open.
Engine::Ticks FreeTimeLeft(Engine::Ticks lastFreeTicks, Engine::Ticks now);
// The rung on offer at `now` for the saved rung `step`: back to 1 once the step day of the last rung taken is over.
int OfferedStep(int step, Engine::Ticks lastStepTicks, Engine::Ticks now);
// Coins of rung 1 to MaxStep; throws std::out_of_range for any other.
int GetStepCoin(int step);
} // namespace StepRewardUtils

namespace DailyBonusUtils {
bool CanReceive();
bool IsFirst();
void SaveReceivedTime();
} // namespace DailyBonusUtils

namespace DailyChallengeUtils {
bool IsFirstChallengeOfMonth();
void StartThisMonthChallenge();
// False while this month's challenge has not started: stored days belong to another month.
bool IsTodayCompleted();
void CompleteDay(int day);
std::vector<int> GetCompletedDays();
int GetCheckedGaugeProgress();
void CheckGaugeProgress();
int CalcReceiveChestCoin(int oldProgress, int newProgress);
// The latest day up to today that is not completed; -1 when none is left.
int GetDefaultSelectDay();
int GetChallengingMonth();
// 1-based position in the daily-challenge list of day 1's level.
int GetStartLevelInChallengingMonth();
int GetDaysInMonth(int year, int month);
Engine::Ticks GetFirstDayOfMonth(Engine::Ticks date);
int GetDayOfWeekIndex(int dayOfWeek);
} // namespace DailyChallengeUtils

} // namespace Game
