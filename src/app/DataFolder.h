#pragma once
// The data folder: saves, preferences, events and the log, readable by the owner alone.
#include <filesystem>
#include <optional>

namespace Game::DataFolder {

// $XDG_DATA_HOME/plimvoke, else ~/.local/share/plimvoke; none when neither variable is set.
std::optional<std::filesystem::path> DefaultPath();

// Creates the folder (owner only) and starts its log, keeping the previous run's log beside it. A folder that takes
// no log is warned of and used all the same. Throws std::filesystem::filesystem_error when it cannot be made.
void Prepare(const std::filesystem::path& folder);

} // namespace Game::DataFolder
