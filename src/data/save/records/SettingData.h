#pragma once
// The player's switches.
#include "engine/core/Ticks.h"

#include <cstdint>

namespace Game::SaveData {

struct SettingData {
    bool Haptics = true;
    bool Sound = true;
    bool Music = true;
};

} // namespace Game::SaveData
