#pragma once
// Runs a development tool: the game's assets and fonts, a temporary data folder of the tool's own, a hidden OpenGL
// context (no display needed), and frames on a virtual clock as fast as they can be made until the tool is done. A
// frame is drawn only when the tool asks for its picture.
#include "app/ToolCommand.h"

namespace Game {

// 0 when the tool finished; 1, with one line on standard error, when it failed or could not start; 128 and the
// signal's number when Ctrl-C or SIGTERM stopped it.
int RunTool(const ToolOptions& options);

// Where the pictures go for a base folder (--data-dir DIR, else the game's data folder): DIR/Capture. The tool's own
// data folder is a fresh temporary one, removed when the tool ends.
std::filesystem::path ToolCaptureFolder(const std::filesystem::path& base);

} // namespace Game
