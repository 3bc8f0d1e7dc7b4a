#pragma once
// RemoteConfig: the remote configuration as the game reads it, through the analytics provider that holds it.
// Values are read at every use, never kept: a key may change between two reads (an update, a debug override).
#include "kit/integration/ByteBrewSDKProvider.h"

#include <string>

namespace VerdiloxTeamQuil::Integration::RemoteConfig {

using Key = ByteBrewSDKProvider::RemoteConfigKey;

// The key's value as a whole number (0 when it is not one), or as it is written.
int Int(Key key);
std::string Text(Key key);

} // namespace VerdiloxTeamQuil::Integration::RemoteConfig
