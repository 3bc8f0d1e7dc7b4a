#include "app/GameScene.h"

#include "board/BoardView.h"
#include "board/GameLayout.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/SceneManager.h"
#include "flow/GameController.h"
#include "ui/Screens.h"
#include "ui/Theme.h"
#include "ui/shop/UIOffline.h"

namespace Game::GameScene {
namespace {

void BuildCamera(Engine::Scene& scene) {
    Engine::GameObject& object = scene.CreateObject("Main Camera");
    object.SetTag("MainCamera");
    auto& camera = object.AddComponent<Engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(BoardView::Height / 2);
    camera.SetBackgroundColor(UI::Theme::Color(UI::Theme::Palette::Paper));
    object.Transform().SetPosition({0, BoardView::CameraHeight, 0});
    object.Transform().SetEulerAngles(BoardView::CameraEuler);
    Engine::GameObject& sun = scene.CreateObject("Sun");
    sun.Transform().SetEulerAngles({62, 24, 0});
    sun.AddComponent<Engine::Light>().SetShadowSoftness(0.25f);
}

GameLayout& BuildBoard(Engine::Scene& scene) {
    Engine::GameObject& board = scene.CreateObject("Board");
    Engine::GameObject& gridArea = scene.CreateObject("GridArea", &board.Transform());
    gridArea.Transform().SetPosition(BoardView::GridAnchor);
    Engine::GameObject& blockArea = scene.CreateObject("BlockArea", &board.Transform());
    blockArea.Transform().SetPosition(BoardView::TrayAnchor);
    auto& layout = board.AddComponent<GameLayout>();
    layout.SetAnchors(gridArea, blockArea);
    return layout;
}

} // namespace

void Register() {
    Engine::SceneManager::Register(Name, [](Engine::Scene& scene) {
        BuildCamera(scene);
        GameLayout& layout = BuildBoard(scene);
        UI::AddScreen<UI::UIOffline>(scene);
        scene.CreateObject("GameController").AddComponent<GameController>().SetGameLayout(layout);
    });
}

} // namespace Game::GameScene
