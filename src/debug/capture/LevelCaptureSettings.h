#pragma once
// LevelCaptureSettings: what the level capture tools capture: levels LevelBegin to LevelEnd (from 1, inclusive; the
// run stops earlier at the end of the list) of the level list or the daily-challenge list of a pattern, with the
// texts in a language. With the defaults nothing is captured: LevelEnd must be set.
#include "data/GameMode.h"
#include "data/localization/LocalizationManager.h"

namespace Game::Dev {

struct LevelCaptureSettings {
    int LevelBegin = 1;
    int LevelEnd = 0;
    GameMode Mode = GameMode::Level;
    int LevelPtn = 1;
    VerdiloxTeamQuil::SystemLanguage Language = VerdiloxTeamQuil::SystemLanguage::English;
};

} // namespace Game::Dev
