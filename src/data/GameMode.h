#pragma once
// Which list a level comes from. Analytics send the value's name.
#include <string_view>

namespace Game {

enum class GameMode : int { Level = 0, DailyChallenge = 1 };

constexpr std::string_view Name(GameMode mode) { return mode == GameMode::DailyChallenge ? "DailyChallenge" : "Level"; }

} // namespace Game
