#pragma once
// The level being played: which list it comes from, the numbers shown and reported for it, and its row.
#include "data/GameMode.h"
#include "data/master/LevelListMasterJson.h"

namespace Game {

struct LevelInfo {
    Game::GameMode GameMode = Game::GameMode::Level;
    // PlayerData.Level when the level was chosen.
    int PlayerLevel = 1;
    // The number in the header and in analytics: the player level, or the day of the month.
    int DisplayLevel = 1;
    // The 1-based row of the list that is played.
    int LoadedLevel = 1;
    bool IsHard = false;
    Master::LevelListMasterJson::LevelMasterJson LevelMasterJson;
};

} // namespace Game
