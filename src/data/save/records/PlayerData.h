#pragma once
// The player's progress and boosters. Stored as JSON under the key "PlayerData"; members keep this order.
#include "engine/core/Ticks.h"

#include <cstdint>

namespace Game::SaveData {

struct PlayerData {
    std::int32_t Level = 1;
    std::int32_t RetryCountInLevel = 0;
    bool NoAds = false;
    std::int32_t HomePuzzleCheckedLevel = 1;
    Engine::Ticks LastShopLoginLocalTicks = 0;
    bool TutorialHomeTournament = false;
    std::int32_t HintNum = 1;
    std::int32_t TimeBoosterNum = 1;
    std::int32_t PaintNum = 1;
};

} // namespace Game::SaveData
