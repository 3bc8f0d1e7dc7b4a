#include "ui/level/RemoteSwitch.h"

#include "kit/integration/SDKProvider.h"

namespace Game::UI::RemoteSwitch {

int Value(Key key) { return VerdiloxTeamQuil::Integration::SDKProvider::Instance().ByteBrew().GetRemoteValueInt(key); }

bool PaintPattern() {
    const int pattern = Value(Key::lvptn);
    return pattern == 17 || pattern == 18;
}

bool HintAnimation() { return Value(Key::hintanim) == 1; }

} // namespace Game::UI::RemoteSwitch
