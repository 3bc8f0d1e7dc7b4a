#pragma once
// HomeSnapshot: the home as a player sees it, as text with one fact a line: how many houses are open, every house's
// rooms where they stand, the extensions owned, and each bought prop's pattern (saved and shown), place, turn and
// whether it is stored. Two snapshots taken before and after a restart must be equal. It reads the game only.
// Misuse: taking one before the home is built (no houses, no rooms).
#include "home/MyHouseGroup.h"

#include <string>

namespace Playtest::HomeSnapshot {

std::string Take(const Game::MyHouseGroup& group);
// The first line where two snapshots part, as "before: ..., after: ..."; empty when they are equal.
std::string FirstDifference(const std::string& before, const std::string& after);

} // namespace Playtest::HomeSnapshot
