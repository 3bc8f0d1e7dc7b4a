#pragma once
// Calendar arithmetic on ticks (100 ns since 0001-01-01 00:00, proleptic Gregorian), for the daily rules that run
// on the device's local time.
#include "engine/core/Ticks.h"

namespace Game::LocalDate {

struct Date {
    int Year;
    int Month;
    int Day;
};

Engine::Ticks Now();
Date DateOf(Engine::Ticks ticks);
// 00:00 of the day that holds `ticks`.
Engine::Ticks StartOfDay(Engine::Ticks ticks);
Engine::Ticks FromDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
int DaysInMonth(int year, int month);
// Sunday 0 to Saturday 6.
int DayOfWeek(Engine::Ticks ticks);

} // namespace Game::LocalDate
