#pragma once
// Local times of the last free and ladder claims, and the ladder step on offer (5: all claimed).
#include "engine/core/Ticks.h"

#include <cstdint>

namespace Game::SaveData {

struct StepRewardData {
    Engine::Ticks LastReceivedFreeTicks = 0;
    Engine::Ticks LastReceivedStepTicks = 0;
    std::int32_t LastStep = 1;
};

} // namespace Game::SaveData
