#pragma once
// The gem balance; a new player starts with Global::InitialGem.
#include "data/Global.h"

#include <cstdint>

namespace Game::SaveData {

struct GemData {
    std::int32_t Gem = Global::InitialGem;
};

} // namespace Game::SaveData
