#pragma once
// Every scene and template the game starts with, registered for one start of the engine; the boot scene first.
namespace Game::Scenes {

inline constexpr const char* First = "Boot";

// Registers the scenes; call before every engine start (a stop forgets them).
void Register();
// Registers the templates and their materials; a start hook runs it once the start has cleared the old ones.
void RegisterTemplates();

} // namespace Game::Scenes
