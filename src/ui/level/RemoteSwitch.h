#pragma once
// RemoteSwitch: the remote switches the in-level screens follow. Each read asks the remote configuration afresh,
// so a value that arrives during a level takes effect at the next Show or Setup.
#include "kit/integration/ByteBrewSDKProvider.h"

namespace Game::UI::RemoteSwitch {

using Key = VerdiloxTeamQuil::Integration::ByteBrewSDKProvider::RemoteConfigKey;

int Value(Key key);
// "timelimit" 1: the timed levels, with their count-down and time booster.
bool TimeLimit();
// "lvptn" 17 or 18: the level lists that bring the paint aid and count hints.
bool PaintPattern();
// "hintanim" 1: the hint button pulses when the player idles, under its ad mark.
bool HintAnimation();

} // namespace Game::UI::RemoteSwitch
