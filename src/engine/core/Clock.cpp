/*
 * Holds the one clock that Current hands out, and reads wall time, local offset and monotonic time
 * for the system clock.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

namespace Engine {
namespace {

std::unique_ptr<Clock>& Installed() {
    static std::unique_ptr<Clock> clock = std::make_unique<SystemClock>();
    return clock;
}

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

Clock& Clock::Current() { return *Installed(); }

void Clock::Install(std::unique_ptr<Clock> clock) {
    // The old clock is destroyed here, so a reference kept from Current must not be used
    // afterwards.
    Installed() = clock ? std::move(clock) : std::make_unique<SystemClock>();
}

SystemClock::SystemClock() : _start(SteadySeconds()) {}

Ticks SystemClock::UtcNow() const {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    // A tick is 100 ns, so one second, 1,000,000,000 ns, becomes 10,000,000 ticks.
    return UnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
}

Ticks SystemClock::LocalOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<Ticks>(local.tm_gmtoff) * TicksPerSecond;
}

double SystemClock::Seconds() const { return SteadySeconds() - _start; }

} // namespace Engine
