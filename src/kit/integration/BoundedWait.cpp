/*
 * Polls a caller's condition once a frame against a real-time deadline.
 */
#include "kit/integration/BoundedWait.h"

#include "engine/async/Yield.h"
#include "engine/core/Time.h"

namespace VerdiloxTeamQuil::Integration {

Engine::Task<bool> WaitUntilOrTimeout(std::function<bool()> condition, double seconds,
                                      Engine::CancellationToken token) {
    const double end = Engine::Time::RealNow() + seconds;
    // The condition is tested before the clock, so one that already holds answers true even with
    // zero seconds.
    while (!condition()) {
        if (Engine::Time::RealNow() >= end)
            co_return false;
        co_await Engine::NextFrame(token);
    }
    co_return true;
}

} // namespace VerdiloxTeamQuil::Integration
