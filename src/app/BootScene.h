#pragma once
// The boot scene, put together: paper behind the loading view, and once that is shown, what must outlive the scene
// for the whole run (BootServices) and the boot controller.
namespace Game::BootScene {

inline constexpr const char* Name = "Boot";

// Registers the scene with the scene manager; call before every engine start.
void Register();

} // namespace Game::BootScene
