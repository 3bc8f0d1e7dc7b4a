/*
 * Registers one scene under a fixed name and, when the engine builds it, fills it according to the
 * tool's kind. The level and stage captures and the footage reuse the game scene's camera rig and
 * board, while the floors, block shapes and prototypes get scenes of their own. In most branches
 * the last object added carries the component that does the tool's work, set up with the options.
 * Order counts within a branch, because later steps search the scene for what earlier ones made.
 */
#include "app/ToolScenes.h"

#include "app/GameScene.h"
#include "control/InputController.h"
#include "debug/capture/BlockScreenshot.h"
#include "debug/capture/DebugCaptureLevelByStage.h"
#include "debug/capture/DebugCaptureLevels.h"
#include "debug/capture/DebugQuilWallFloor.h"
#include "debug/capture/FloorSet.h"
#include "debug/creative/UICreativeCard.h"
#include "debug/creative/UIHand.h"
#include "debug/footage/CreativeCameraFraming.h"
#include "debug/footage/CreativeController.h"
#include "debug/prototype/PrototypeScene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/TargetGroup.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/SceneManager.h"
#include "ui/Layout.h"
#include "ui/SortingOrder.h"
#include "ui/Theme.h"
#include "ui/level/UIDebugFramerate.h"
#include "ui/level/UIDebugMistakeState.h"

namespace Game::ToolScenes {
namespace {

// The development readouts would stand over every picture.
template <typename Readout>
void HideReadout(Engine::Scene& scene) {
    // Switches off the whole object, not just the component; a scene without this readout is left
    // as it is. Call it after GameScene::BuildScreens, since a search made too early finds nothing
    // to hide.
    if (auto* readout = scene.FindObjectOfType<Readout>(true))
        readout->GameObject().SetActive(false);
}

// The board's camera rig and board as the game scene has them, without the game's flow; the screens only where the
// pictures show them.
GameLayout& BuildBoardScene(Engine::Scene& scene, bool screens) {
    // The input controller comes first because the camera rig is built with a reference to it.
    auto& input = scene.CreateObject("InputController").AddComponent<InputController>();
    GameScene::BuildCameraRig(scene, input);
    GameLayout& layout = GameScene::BuildBoard(scene);
    if (screens) {
        GameScene::BuildScreens(scene);
        HideReadout<UI::UIDebugFramerate>(scene);
        HideReadout<UI::UIDebugMistakeState>(scene);
    }
    return layout;
}

// The level's name over a row of its stages, where the game's header would stand.
Engine::Label& LevelCaption(Engine::Scene& scene) {
    // The label is returned so that the level capture can be given it in Setup.
    Engine::GameObject& canvas = UI::Layout::Fill(UI::Layout::Screen(scene, "LevelCaption", 0), "Canvas");
    return UI::Layout::Text(canvas, "LevelText",
                            {.place = UI::Layout::Top({1000, 130}, {0, -40}), .size = UI::Theme::Type::Title});
}

// Straight down on the grid, four squares across, over paper.
constexpr float BlockCameraHeight = 10;
// Half of the visible height, so the view is 4.8 units high, and as wide in a square picture such
// as the runner's 512x512 default. A --size of another shape changes the width.
constexpr float BlockViewHalfHeight = 2.4f;

// The camera is pitched 90 degrees to look down from above the origin. As the projection is
// orthographic, its height does not change the size of the block in the picture;
// BlockViewHalfHeight does.
void BuildBlockScene(Engine::Scene& scene) {
    Engine::GameObject& output = scene.CreateObject("Main Camera");
    output.SetTag("MainCamera");
    auto& camera = output.AddComponent<Engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(BlockViewHalfHeight);
    camera.SetBackgroundColor(UI::Theme::Color(UI::Theme::Palette::Paper));
    output.Transform().SetPosition({0, BlockCameraHeight, 0});
    output.Transform().SetEulerAngles({90, 0, 0});
    Engine::GameObject& sun = scene.CreateObject("Sun");
    sun.Transform().SetEulerAngles({62, 24, 0});
    sun.AddComponent<Engine::Light>().SetShadowSoftness(0.25f);
    scene.CreateObject("BlockScreenshot").AddComponent<Dev::BlockScreenshot>();
}

// Above every dialog: the cards close the recording, and the hand is over all.
constexpr int CardOrder = UI::SortingOrder::Shop + 10;
// Works out as Shop + 20, ten above the cards, so the hand still shows while a card is open.
constexpr int HandOrder = CardOrder + 10;

// build fills the screen's root and its result goes to the new component, so the overlay's parts
// exist before the component that drives them.
template <typename Overlay, typename Build>
void AddOverlay(Engine::Scene& scene, const char* name, int order, Build build) {
    Engine::GameObject& root = UI::Layout::Screen(scene, name, order);
    root.AddComponent<Overlay>(build(root));
}

// The board camera frames a fixed area through four targets, so every stage is filmed alike; without padding the
// default 11 by 11 area is the board's own frame on a portrait screen.
void AddFraming(Engine::Scene& scene, const Dev::CreativeCameraFraming::Settings& settings) {
    // The targets are children of the group, named from "Target1" on, and CreativeFraming gets
    // them together with the settings of the --frame options.
    Engine::GameObject& group = scene.CreateObject("CreativeFraming");
    auto& targets = group.AddComponent<Engine::TargetGroup>();
    for (int k = 1; k <= Dev::CreativeCameraFraming::TargetCount; ++k)
        targets.AddMember(scene.CreateObject("Target" + std::to_string(k), &group.Transform()));
    group.AddComponent<Dev::CreativeCameraFraming>().Setup(targets, settings);
    // Looks through the roots present at this moment, so the camera rig has to be built first. A
    // root of another name, or one without a virtual camera, gives null and is skipped.
    for (Engine::GameObject* root : scene.Roots())
        if (auto* view = root->Name() == "VcGame" ? root->GetComponent<Engine::VirtualCamera>() : nullptr) {
            view->SetFollow(&group);
            view->SetFramingPadding(0);
        }
}

// Begins like BuildBoardScene but sets the framing between the board and the screens. The
// controller is created last, when the board, the screens, both cards and the hand are in the
// scene.
void BuildFootageScene(Engine::Scene& scene, const ToolOptions& options) {
    auto& input = scene.CreateObject("InputController").AddComponent<InputController>();
    GameScene::BuildCameraRig(scene, input);
    GameScene::BuildBoard(scene);
    AddFraming(scene, options.footage.Framing);
    GameScene::BuildScreens(scene);
    GameScene::ConnectToasts(input);
    HideReadout<UI::UIDebugFramerate>(scene);
    HideReadout<UI::UIDebugMistakeState>(scene);
    AddOverlay<Dev::UICreativeCard>(scene, "UIEndCard", CardOrder, Dev::UICreativeCard::BuildEndCard);
    AddOverlay<Dev::UICreativeCard>(scene, "UIFail", CardOrder, Dev::UICreativeCard::BuildFail);
    AddOverlay<Dev::UIHand>(scene, Dev::UIHand::ScreenName, HandOrder, Dev::UIHand::Build);
    scene.CreateObject("CreativeController").AddComponent<Dev::CreativeController>().Setup(options.footage);
}

} // namespace

// The options are captured by copy, the footage's stage bytes included, because the builder runs
// later, when the scene is loaded. Call this before the runtime starts the scene by its name.
void Register(const ToolOptions& options) {
    Engine::SceneManager::Register(Name, [options](Engine::Scene& scene) {
        // There is a case for each ToolKind and no default, so a new kind without a case of its
        // own would give an empty scene.
        switch (options.kind) {
        case ToolKind::CaptureLevels: {
            // No screens here: the caption made below stands in for the game's header.
            GameLayout& layout = BuildBoardScene(scene, false);
            scene.CreateObject("DebugCaptureLevels")
                .AddComponent<Dev::DebugCaptureLevels>()
                .Setup(options.levels, layout, LevelCaption(scene));
            break;
        }
        case ToolKind::CaptureStages: {
            GameLayout& layout = BuildBoardScene(scene, true);
            scene.CreateObject("DebugCaptureLevelByStage")
                .AddComponent<Dev::DebugCaptureLevelByStage>()
                .Setup(options.levels, layout);
            break;
        }
        case ToolKind::CaptureFloors:
            // An unset house is passed on as it is and stands for the rooms of every house.
            scene.CreateObject("DebugQuilWallFloor")
                .AddComponent<Dev::DebugQuilWallFloor>()
                .Setup(Dev::FloorSet::Build(scene, options.house));
            break;
        case ToolKind::CaptureBlocks:
            BuildBlockScene(scene);
            break;
        case ToolKind::Prototype:
            Dev::PrototypeScene::Build(scene, options.prototype);
            break;
        case ToolKind::Footage:
            BuildFootageScene(scene, options);
            break;
        }
    });
}

} // namespace Game::ToolScenes
