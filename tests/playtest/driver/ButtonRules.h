#pragma once
// ButtonRules: which button a player who takes only the plain rewards taps, by the name the button has on screen.
// Rewarded advertisements, shops, settings and the hub's side buttons are never wanted; a booster button is
// wanted only while a tutorial forces it. Content, not code: the names are the screens' own.
#include "flow/GameController.h"
#include "playtest/driver/ScreenReader.h"

#include <optional>
#include <string>
#include <vector>

namespace Playtest::ButtonRules {

// The button to tap among those seen, or none to leave the screen alone. Buttons named in `preferred`, as
// "screen/button", come before every rule (a tour that opens the hub's side buttons).
std::optional<SeenButton> Pick(const std::vector<SeenButton>& seen, Game::GameController::State state,
                               const std::vector<std::string>& preferred = {});

} // namespace Playtest::ButtonRules
