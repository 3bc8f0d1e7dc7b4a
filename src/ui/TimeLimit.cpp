/*
 * Counts the switch as on for exactly 1; 0, 2 or a negative value means off.
 */
#include "ui/TimeLimit.h"

#include "kit/integration/RemoteConfig.h"

namespace Game::UI {

bool IsTimeLimitOn() {
    using VerdiloxTeamQuil::Integration::RemoteConfig::Key;
    return VerdiloxTeamQuil::Integration::RemoteConfig::Int(Key::timelimit) == 1;
}

} // namespace Game::UI
