#pragma once
// Starts the game from its command line: finds the assets, the data folder and the fonts, opens the window and
// the sound, and runs frames until the window closes. Each problem a player can fix ends it with one line.
#include "app/CommandLine.h"

#include <filesystem>

namespace Game {

// The exit code: 0 when the window was closed, 1 when the game could not start.
int Launch(const LaunchOptions& options);

// Process-wide state of the saves and facades is reset at every start of the engine; registers that once.
void RegisterStartHooks();

// The asset folder: the one asked for, else "assets" beside the program, else an installation's
// "../share/plimvoke/assets", else the one of the source tree.
std::filesystem::path FindAssets(const LaunchOptions& options);

} // namespace Game
