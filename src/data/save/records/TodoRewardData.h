#pragma once
// Whether the coins for allowing notifications were taken.
#include "engine/core/Ticks.h"

#include <cstdint>

namespace Game::SaveData {

struct TodoRewardData {
    bool ReceivedAllowNotification = false;
};

} // namespace Game::SaveData
