#pragma once
// The one clock of the process. Tests and the test player install a virtual one.
#include "engine/core/Ticks.h"

#include <memory>

namespace Engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Wall-clock time, UTC.
    virtual Ticks UtcNow() const = 0;
    // Local time minus UTC at this moment.
    virtual Ticks LocalOffset() const = 0;
    // Monotonic seconds since the clock was made; frame timing reads this.
    virtual double Seconds() const = 0;

    Ticks LocalNow() const { return UtcNow() + LocalOffset(); }

    static Clock& Current();
    // Installs a clock; nullptr restores the system clock.
    static void Install(std::unique_ptr<Clock> clock);
};

// The machine's own clock.
class SystemClock final : public Clock {
public:
    SystemClock();
    Ticks UtcNow() const override;
    Ticks LocalOffset() const override;
    double Seconds() const override;

private:
    double _start;
};

// A clock that moves only when told; it starts at a fixed instant so runs are repeatable.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(Ticks utcStart = UnixEpochTicks + 1'767'225'600LL * TicksPerSecond, Ticks localOffset = 0)
        : _utc(utcStart), _offset(localOffset) {}
    Ticks UtcNow() const override { return _utc; }
    Ticks LocalOffset() const override { return _offset; }
    double Seconds() const override { return _seconds; }

    void Advance(double seconds) {
        _seconds += seconds;
        _utc += FromSeconds(seconds);
    }
    void SetUtc(Ticks utc) { _utc = utc; }

private:
    Ticks _utc;
    Ticks _offset;
    double _seconds = 0;
};

} // namespace Engine
