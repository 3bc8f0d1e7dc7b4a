#pragma once
// Lives as two UTC instants; 0 ticks means long past (full, no unlimited time).
#include "engine/core/Ticks.h"

#include <cstdint>

namespace Game::SaveData {

struct LivesData {
    Engine::Ticks FullRecoveryTimeTicks = 0;
    Engine::Ticks UnlimitedLifeEndTimeTicks = 0;
};

} // namespace Game::SaveData
