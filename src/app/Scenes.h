#pragma once
// Every scene and template the game starts with, registered for one start of the engine; the boot scene first.
namespace Game::Scenes {

inline constexpr const char* First = "Boot";

// Registers the scenes and the templates; call before every engine start (a stop forgets them).
void Register();

} // namespace Game::Scenes
