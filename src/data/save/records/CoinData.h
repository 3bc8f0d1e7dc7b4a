#pragma once
// The coin balance; it may go negative when a caller spends without checking.
#include "engine/core/Ticks.h"

#include <cstdint>

namespace Game::SaveData {

struct CoinData {
    std::int32_t Coin = 0;
};

} // namespace Game::SaveData
