#pragma once
// ClockText: a duration as the clocks of the screens write it, two-digit minutes and two-digit whole seconds
// ("29:59"). Whole hours are left out; the counters that can run past an hour write them in front themselves.
// A negative duration reads "00:00".
#include <string>

namespace Game::UI {

std::string MinutesAndSeconds(double seconds);

} // namespace Game::UI
