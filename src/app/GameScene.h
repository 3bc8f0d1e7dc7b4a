#pragma once
// The game scene, put together. For now a camera over paper; the game fills it in.
namespace Game::GameScene {

inline constexpr const char* Name = "Game";

// Registers the scene with the scene manager; call before every engine start.
void Register();

} // namespace Game::GameScene
