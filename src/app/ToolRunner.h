#pragma once
// Runs a development tool: the game's assets and fonts, a data folder of the tool's own, a hidden OpenGL context
// (no display needed), and frames on a virtual clock as fast as they can be made until the tool is done. A frame
// is drawn only when the tool asks for its picture.
#include "app/ToolCommand.h"

namespace Game {

// 0 when the tool finished; 1, with one line on standard error, when it failed or could not start.
int RunTool(const ToolOptions& options);

// The tool's data folder for a base folder (its own, wiped at each run) and the base when none is given.
std::filesystem::path ToolDataFolder(const std::filesystem::path& base);

} // namespace Game
