#pragma once
// The game scene, put together: the camera over the board, the grid and tray anchors, the board's layout and the
// game controller, which runs everything from there.
namespace Engine {
class Scene;
}

namespace Game {
class GameLayout;
class InputController;
} // namespace Game

namespace Game::GameScene {

inline constexpr const char* Name = "Game";

// Registers the scene with the scene manager; call before every engine start.
void Register();

// The parts of the scene, which the development scenes put together in their own way.
void BuildCameraRig(Engine::Scene& scene, InputController& input);
GameLayout& BuildBoard(Engine::Scene& scene);
void BuildScreens(Engine::Scene& scene);
void ConnectToasts(InputController& input);

} // namespace Game::GameScene
