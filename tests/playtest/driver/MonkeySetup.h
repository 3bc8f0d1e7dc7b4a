#pragma once
// MonkeySetup: the data folder a monkey run begins from. The remote switches are remote-config.json; the save is
// made by the game itself: it boots once, the player's records are changed through the game's own savers, and it
// stops again, so the run starts from files the game wrote.
#include "playtest/driver/Session.h"

#include <optional>
#include <string>
#include <vector>

namespace Playtest::MonkeySetup {

// "default", "preset1".."preset3" or "all"; the remote-config.json it writes, none for "default".
std::optional<std::string> RemoteConfig(const std::string& config);
bool IsConfig(const std::string& config);
// "new", "mid" or "finished".
bool IsSave(const std::string& save);

// Writes the switches and the save into the options' data folder; false, with problems, when the game would not boot.
bool Prepare(const SessionOptions& options, const std::string& config, const std::string& save,
             std::vector<std::string>& problems);

} // namespace Playtest::MonkeySetup
