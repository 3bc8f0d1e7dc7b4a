#include "kit/DebugMeasureTime.h"

#include "engine/core/Time.h"

namespace Game {

void DebugMeasureTime::StartTimer() { _startTime = static_cast<float>(Engine::Time::RealNow()); }

// Reads the clock and reports nothing: the stopwatch only marks the spot in a profiler session.
void DebugMeasureTime::FinishTimer(std::string_view) { static_cast<void>(Engine::Time::RealNow() - _startTime); }

} // namespace Game
