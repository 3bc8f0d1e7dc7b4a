#pragma once
// DebugMeasureTime: a development stopwatch, compiled out like Logging::Debug. Call it through
// DEBUG_MEASURE_TIME_START() and DEBUG_MEASURE_TIME_FINISH(name); their arguments are never evaluated.
#include "kit/Logging.h"

#include <string_view>

namespace Game {

class DebugMeasureTime {
public:
    static void StartTimer();
    static void FinishTimer(std::string_view logName);

private:
    static inline float _startTime = 0;
};

} // namespace Game

#ifdef VERDILOX_TEAM_QUIL_NEVER_DEFINED_SYMBOL
#define DEBUG_MEASURE_TIME_START() ::Game::DebugMeasureTime::StartTimer()
#define DEBUG_MEASURE_TIME_FINISH(...) ::Game::DebugMeasureTime::FinishTimer(__VA_ARGS__)
#else
#define DEBUG_MEASURE_TIME_START() static_cast<void>(sizeof(::Game::DebugMeasureTime::StartTimer(), 0))
#define DEBUG_MEASURE_TIME_FINISH(...) static_cast<void>(sizeof(::Game::DebugMeasureTime::FinishTimer(__VA_ARGS__), 0))
#endif
