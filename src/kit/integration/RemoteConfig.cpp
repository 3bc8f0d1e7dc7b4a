/*
 * Forwards each read to the ByteBrew provider of the shared registry, which the first read creates
 * if needed.
 */
#include "kit/integration/RemoteConfig.h"

#include "kit/integration/SDKProvider.h"

namespace VerdiloxTeamQuil::Integration::RemoteConfig {

int Int(Key key) { return SDKProvider::Instance().ByteBrew().GetRemoteValueInt(key); }

std::string Text(Key key) { return SDKProvider::Instance().ByteBrew().GetRemoteValue(key); }

} // namespace VerdiloxTeamQuil::Integration::RemoteConfig
