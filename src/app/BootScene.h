#pragma once
// The boot scene, put together: paper behind the loading view, the boot controller, and what must outlive it for
// the whole run: the web-to-app client, the sound, and the intake of the links that open the game.
namespace Game::BootScene {

inline constexpr const char* Name = "Boot";

// Registers the scene with the scene manager; call before every engine start.
void Register();

} // namespace Game::BootScene
