#pragma once
// The game scene, put together. For now an empty scene on paper; the game fills it in.
namespace Game::GameScene {

inline constexpr const char* Name = "Game";

// Registers the scene with the scene manager; call before every engine start.
void Register();
// Draws the frame: clears the window to the paper colour.
void Draw(int width, int height);

} // namespace Game::GameScene
