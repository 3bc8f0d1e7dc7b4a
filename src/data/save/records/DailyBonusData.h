#pragma once
// Local time of the last daily-bonus claim; 0 ticks until the first.
#include "engine/core/Ticks.h"

#include <cstdint>

namespace Game::SaveData {

struct DailyBonusData {
    Engine::Ticks LastReceivedTicks = 0;
};

} // namespace Game::SaveData
