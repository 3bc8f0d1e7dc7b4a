#pragma once
// The game scene, put together: the camera over the board, the grid and tray anchors, the board's layout and the
// game controller, which runs everything from there.
namespace Game::GameScene {

inline constexpr const char* Name = "Game";

// Registers the scene with the scene manager; call before every engine start.
void Register();

} // namespace Game::GameScene
