#pragma once
// GameModeTextHelper: the name a level goes by on the headers and dialogs, in the player's language. A level reads
// "Level 14"; a daily-challenge day reads the challenge's month and the day ("March 7").
// Misuse: a mode outside the enumeration or a month outside 1 to 12 (both are range errors).
#include "data/GameMode.h"

#include <string>

namespace Game::UI::GameModeTextHelper {

std::string GetLevelTextWord(GameMode mode, int level);
// The key of a month's name, "DATE_JAN" for 1 to "DATE_DEC" for 12.
std::string ConvertMonthLocalizeKey(int month);

} // namespace Game::UI::GameModeTextHelper
