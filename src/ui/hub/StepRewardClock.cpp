/*
 * Turns the two waits, for the step day's end and for the free reward, into one text and one
 * count. It keeps no state: the caller passes in the moment and the saved times.
 */
#include "ui/hub/StepRewardClock.h"

#include "data/Global.h"
#include "services/economy/DailyRules.h"

#include <fmt/format.h>

namespace Game::UI::StepRewardClock {

std::string RemainingTimeText(Engine::Ticks span, std::string_view gap) {
    const Engine::Ticks days = span / Engine::TicksPerDay;
    // The remainder is taken before the division: 1 day, 1 hour and 59 minutes gives days 1 and
    // hours 1, hence "1d1h", with the minutes dropped.
    const Engine::Ticks hours = span % Engine::TicksPerDay / Engine::TicksPerHour;
    const Engine::Ticks minutes = span % Engine::TicksPerHour / Engine::TicksPerMinute;
    const Engine::Ticks seconds = span % Engine::TicksPerMinute / Engine::TicksPerSecond;
    if (days > 0)
        return fmt::format("{}d{}{}h", days, gap, hours);
    if (hours > 0)
        return fmt::format("{}h{}{}m", hours, gap, minutes);
    if (minutes > 0)
        return fmt::format("{}m{}{}s", minutes, gap, seconds);
    // A positive span under one second still reads "0s"; plain "0" means zero or less.
    if (span > 0)
        return fmt::format("{}s", seconds);
    return "0";
}

Display Compute(Engine::Ticks now, Engine::Ticks lastFreeTicks, Engine::Ticks lastStepTicks, int stepCount) {
    const Engine::Ticks stepLeft = StepRewardUtils::CalcCutoffTime(lastStepTicks) - now;
    const Engine::Ticks freeLeft = StepRewardUtils::FreeTimeLeft(lastFreeTicks, now);
    Display display;
    // A tie goes to the free wait. Once the free reward is due, its wait is the shorter, so the
    // text is "0" while step time remains.
    display.remaining =
        RemainingTimeText(Engine::ToSeconds(stepLeft) < Engine::ToSeconds(freeLeft) ? stepLeft : freeLeft);
    // The rungs left are counted from the rung on offer, which the end of the step day takes back to the first.
    constexpr int Rungs = Global::StepReward::MaxStep + 1;
    // stepCount counts rungs left, so it is turned into a rung and back; if OfferedStep returns
    // that rung unchanged, count equals stepCount.
    display.count = Rungs - StepRewardUtils::OfferedStep(Rungs - stepCount, lastStepTicks, now);
    if (freeLeft <= 0)
        ++display.count;
    return display;
}

} // namespace Game::UI::StepRewardClock
