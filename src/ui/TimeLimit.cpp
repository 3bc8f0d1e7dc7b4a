#include "ui/TimeLimit.h"

#include "kit/integration/ByteBrewSDKProvider.h"
#include "kit/integration/SDKProvider.h"

namespace Game::UI {

bool IsTimeLimitOn() {
    using Key = VerdiloxTeamQuil::Integration::ByteBrewSDKProvider::RemoteConfigKey;
    return VerdiloxTeamQuil::Integration::SDKProvider::Instance().ByteBrew().GetRemoteValueInt(Key::timelimit) == 1;
}

} // namespace Game::UI
