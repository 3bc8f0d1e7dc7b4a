#pragma once
// Running counts sent with the home's purchase events.
#include "engine/core/Ticks.h"

#include <cstdint>

namespace Game::SaveData {

struct AnalyticsData {
    std::int32_t UpgradeCount = 0;
    std::int32_t ExpandPropertyCount = 0;
    std::int32_t AddRoomCount = 0;
};

} // namespace Game::SaveData
