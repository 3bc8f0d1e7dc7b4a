/*
 * Converts between tick counts and calendar fields through std::chrono's day arithmetic. Each
 * conversion first reduces ticks to a whole day number, then shifts it by the Unix epoch's day,
 * because chrono counts its days from 1970. The functions keep no state.
 */
#include "services/economy/LocalDate.h"

#include "engine/core/Clock.h"

#include <chrono>

namespace Game::LocalDate {

using Engine::Ticks;
using Engine::TicksPerDay;
namespace chrono = std::chrono;

namespace {

// Day 0 is 0001-01-01; the Unix epoch falls on this day.
constexpr Ticks EpochDay = Engine::UnixEpochTicks / TicksPerDay;

// Rounds down, where plain division would round towards zero: tick -1 gives (-1 - TicksPerDay + 1)
// / TicksPerDay = -1, the day before day 0, not day 0 itself.
Ticks FloorDay(Ticks ticks) { return ticks >= 0 ? ticks / TicksPerDay : (ticks - TicksPerDay + 1) / TicksPerDay; }

chrono::year_month_day Calendar(Ticks ticks) {
    return chrono::year_month_day(chrono::sys_days(chrono::days(FloorDay(ticks) - EpochDay)));
}

} // namespace

Ticks Now() { return Engine::Clock::Current().LocalNow(); }

Date DateOf(Ticks ticks) {
    const auto date = Calendar(ticks);
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

Ticks StartOfDay(Ticks ticks) { return FloorDay(ticks) * TicksPerDay; }

Ticks FromDate(int year, int month, int day, int hour, int minute, int second) {
    const chrono::sys_days date =
        chrono::year(year) / chrono::month(static_cast<unsigned>(month)) / chrono::day(static_cast<unsigned>(day));
    // The time parts are simply added, so hour 24 lands on 00:00 of the next day.
    return (date.time_since_epoch().count() + EpochDay) * TicksPerDay + hour * Engine::TicksPerHour +
           minute * Engine::TicksPerMinute + second * Engine::TicksPerSecond;
}

int DaysInMonth(int year, int month) {
    // chrono::last accounts for leap years: 2024 and 2 give 29.
    const auto last = chrono::year(year) / chrono::month(static_cast<unsigned>(month)) / chrono::last;
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

int DayOfWeek(Ticks ticks) {
    return static_cast<int>(chrono::weekday(chrono::sys_days(chrono::days(FloorDay(ticks) - EpochDay))).c_encoding());
}

} // namespace Game::LocalDate
