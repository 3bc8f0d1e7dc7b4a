#pragma once
// Position on the result screen's gift gauge and the gauges filled so far.
#include "engine/core/Ticks.h"

#include <cstdint>

namespace Game::SaveData {

struct GiftProgressData {
    std::int32_t Progress = 0;
    std::int32_t CompleteCount = 0;
};

} // namespace Game::SaveData
