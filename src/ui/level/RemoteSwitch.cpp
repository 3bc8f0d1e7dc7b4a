/*
 * Reads integer switches from the remote configuration by key and turns two of them into yes-or-no
 * answers.
 */
#include "ui/level/RemoteSwitch.h"

#include "kit/integration/RemoteConfig.h"

namespace Game::UI::RemoteSwitch {

int Value(Key key) { return VerdiloxTeamQuil::Integration::RemoteConfig::Int(key); }

bool PaintPattern() {
    const int pattern = Value(Key::lvptn);
    return pattern == 17 || pattern == 18;
}

bool HintAnimation() { return Value(Key::hintanim) == 1; }

} // namespace Game::UI::RemoteSwitch
