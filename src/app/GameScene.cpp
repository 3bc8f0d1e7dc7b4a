#include "app/GameScene.h"

#include "engine/scene/SceneManager.h"

#include <GLES3/gl3.h>

namespace Game::GameScene {
namespace {

// The paper behind everything, #F7F0E3.
constexpr float Paper[] = {0xF7 / 255.0f, 0xF0 / 255.0f, 0xE3 / 255.0f};

} // namespace

void Register() {
    Engine::SceneManager::Register(Name, [](Engine::Scene& scene) { scene.CreateObject("Game"); });
}

void Draw(int width, int height) {
    glViewport(0, 0, width, height);
    glClearColor(Paper[0], Paper[1], Paper[2], 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

} // namespace Game::GameScene
