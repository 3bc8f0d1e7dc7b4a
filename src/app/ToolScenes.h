#pragma once
// The scenes of the development tools, which no code of the game loads: each is put together from the game
// scene's parts and the tool's component, set up from the command line.
#include "app/ToolCommand.h"

namespace Game::ToolScenes {

inline constexpr const char* Name = "Tool";

// Registers the tool's scene under Name; call before every engine start.
void Register(const ToolOptions& options);

} // namespace Game::ToolScenes
