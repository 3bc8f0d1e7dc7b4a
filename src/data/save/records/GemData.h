#pragma once
// The gem balance; a new player starts with Global::InitialGem.
#include "engine/core/Ticks.h"

#include <cstdint>

namespace Game::SaveData {

struct GemData {
    std::int32_t Gem = 1000;
};

} // namespace Game::SaveData
