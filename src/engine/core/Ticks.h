#pragma once
// Instants are 100 ns ticks since 0001-01-01 00:00 in 64 bits; year 1 does not fit in nanoseconds.
#include <cstdint>

namespace Engine {

using Ticks = std::int64_t;

inline constexpr Ticks TicksPerSecond = 10'000'000;
inline constexpr Ticks TicksPerMinute = 60 * TicksPerSecond;
inline constexpr Ticks TicksPerHour = 60 * TicksPerMinute;
inline constexpr Ticks TicksPerDay = 24 * TicksPerHour;
// Ticks from 0001-01-01 to the Unix epoch 1970-01-01.
inline constexpr Ticks UnixEpochTicks = 621'355'968'000'000'000;

constexpr double ToSeconds(Ticks ticks) { return static_cast<double>(ticks) / TicksPerSecond; }
constexpr Ticks FromSeconds(double seconds) { return static_cast<Ticks>(seconds * TicksPerSecond); }

} // namespace Engine
