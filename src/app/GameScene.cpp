#include "app/GameScene.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"

namespace Game::GameScene {
namespace {

// The paper behind everything, #F7F0E3.
constexpr glm::vec4 Paper{0xF7 / 255.0f, 0xF0 / 255.0f, 0xE3 / 255.0f, 1.0f};

} // namespace

void Register() {
    Engine::SceneManager::Register(Name, [](Engine::Scene& scene) {
        auto& camera = scene.CreateObject("Main Camera").AddComponent<Engine::Camera>();
        camera.SetOrthographic(true);
        camera.SetBackgroundColor(Paper);
    });
}

} // namespace Game::GameScene
