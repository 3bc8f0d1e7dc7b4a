#pragma once
// RemoteSwitch: the remote switches the in-level screens follow, beside the time limit (ui/TimeLimit.h). Each read
// asks the remote configuration afresh, so a value that arrives during a level takes effect at the next Show or
// Setup.
#include "kit/integration/RemoteConfig.h"

namespace Game::UI::RemoteSwitch {

using Key = VerdiloxTeamQuil::Integration::RemoteConfig::Key;

int Value(Key key);
// "lvptn" 17 or 18: the level lists that bring the paint aid and count hints.
bool PaintPattern();
// "hintanim" 1: the hint button pulses when the player idles, under its ad mark.
bool HintAnimation();

} // namespace Game::UI::RemoteSwitch
