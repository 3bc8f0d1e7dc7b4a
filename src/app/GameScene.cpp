#include "app/GameScene.h"

#include "app/BootScene.h"
#include "app/FreedMemory.h"
#include "board/BoardView.h"
#include "board/GameLayout.h"
#include "board/ParameterManager.h"
#include "board/templates/Scenery.h"
#include "control/CameraSystem.h"
#include "control/HomeQueries.h"
#include "control/InputController.h"
#include "debug/panel/DebugPanels.h"
#include "engine/canvas/text/Fonts.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/Light.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/SceneManager.h"
#include "flow/GameController.h"
#include "home/HomeLayout.h"
#include "home/MyHouseHelper.h"
#include "kit/BuildFlags.h"
#include "services/ads/AdManager.h"
#include "services/review/AppRating.h"
#include "ui/Screens.h"
#include "ui/Theme.h"
#include "ui/booster/UIBoosterShop.h"
#include "ui/booster/UIPaint.h"
#include "ui/booster/UITimeBooster.h"
#include "ui/failure/UIBombExploded.h"
#include "ui/failure/UILifeConsume.h"
#include "ui/failure/UITimeUp.h"
#include "ui/house/UIAddRoom.h"
#include "ui/house/UIColorMode.h"
#include "ui/house/UIEditDialog.h"
#include "ui/house/UIEditMode.h"
#include "ui/house/UIFloorPlan.h"
#include "ui/house/UIHold.h"
#include "ui/house/UIHomeBlockScroll.h"
#include "ui/house/UIHomeTutorial.h"
#include "ui/house/UIProperty.h"
#include "ui/house/UIPropertyExtension.h"
#include "ui/house/UIStorage.h"
#include "ui/house/UITodoList.h"
#include "ui/hub/UIDailyBonus.h"
#include "ui/hub/UIDailyChallenge.h"
#include "ui/hub/UIDailyChallengeChest.h"
#include "ui/hub/UIHome.h"
#include "ui/hub/UIReviewDialog.h"
#include "ui/hub/UIStepReward.h"
#include "ui/hub/UIThanks.h"
#include "ui/level/UIDebugFramerate.h"
#include "ui/level/UIDebugMistakeState.h"
#include "ui/level/UIGameBlockScroll.h"
#include "ui/level/UIHardLevelDialog.h"
#include "ui/level/UIHardOverlay.h"
#include "ui/level/UIHeader.h"
#include "ui/level/UIHeaderV2.h"
#include "ui/level/UIHint.h"
#include "ui/level/UIHintDialog.h"
#include "ui/level/UIQuitDialog.h"
#include "ui/result/UICoinAnimation.h"
#include "ui/result/UICompleteStage.h"
#include "ui/result/UIConfetti.h"
#include "ui/result/UIResult.h"
#include "ui/result/UIResultGift.h"
#include "ui/result/UIResultV2.h"
#include "ui/result/UIRewardAnimation.h"
#include "ui/setting/UISetting.h"
#include "ui/shop/UILifeRefill.h"
#include "ui/shop/UINoAds.h"
#include "ui/shop/UINotEnoughCoin.h"
#include "ui/shop/UIOffline.h"
#include "ui/shop/UIShop.h"
#include "ui/tutorial/UIHighlightLayer.h"
#include "ui/tutorial/UIHintTutorial.h"
#include "ui/tutorial/UITimeBoosterTutorial.h"
#include "ui/tutorial/UITutorial.h"
#include "ui/tutorial/UITutorialDialog.h"
#include "ui/tutorial/UITutorialFinger.h"
#include "ui/widgets/UICoin.h"
#include "ui/widgets/UIGlobalToast.h"
#include "ui/widgets/UILoading.h"

namespace Game::GameScene {
namespace {

// The home camera follows a target that pans between the clamps of the rig; it looks over the lot at the origin.
constexpr glm::vec3 HomeViewOffset{0, 15, -13};
constexpr float HomeFieldOfView = 45;
constexpr float HomeLookZ = 0;
// The pattern chooser's focus looks down the same line from a little nearer, so the room fills more of the view
// above the chooser while the camera travels to it.
constexpr float ColorModeCloser = 0.8f;

Engine::VirtualCamera& AddView(Engine::Scene& scene, const char* name) {
    auto& view = scene.CreateObject(name).AddComponent<Engine::VirtualCamera>();
    view.SetEnabled(false);
    return view;
}

// The board seen straight from above, framed as BoardView says.
Engine::VirtualCamera& AddBoardView(Engine::Scene& scene) {
    Engine::VirtualCamera& view = AddView(scene, "VcGame");
    view.Transform().SetPosition({0, BoardView::CameraHeight, 0});
    view.Transform().SetEulerAngles(BoardView::CameraEuler);
    view.SetLens({.orthographicSize = BoardView::Height / 2, .orthographic = true});
    return view;
}

// The floor plan seen straight from above: the house's grid in the upper part of the screen, the tray's ground under
// its near edge. The flows slide it along x to the house being edited.
constexpr float EditViewCentreZ = -1.3f;
constexpr float EditViewHalfHeight = 8.5f;

Engine::VirtualCamera& AddEditView(Engine::Scene& scene) {
    Engine::VirtualCamera& view = AddView(scene, "VcEdit");
    view.Transform().SetPosition({0, BoardView::CameraHeight, EditViewCentreZ});
    view.Transform().SetEulerAngles(BoardView::CameraEuler);
    view.SetLens({.orthographicSize = EditViewHalfHeight, .orthographic = true});
    return view;
}

} // namespace

void BuildCameraRig(Engine::Scene& scene, InputController& input) {
    Engine::GameObject& output = scene.CreateObject("Main Camera");
    output.SetTag("MainCamera");
    auto& camera = output.AddComponent<Engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(BoardView::Height / 2);
    camera.SetBackgroundColor(UI::Theme::Color(UI::Theme::Palette::Paper));
    output.Transform().SetPosition({0, BoardView::CameraHeight, 0});
    output.Transform().SetEulerAngles(BoardView::CameraEuler);
    auto& brain = output.AddComponent<Engine::CameraBrain>();

    // The garden seen from the front and above.
    Engine::GameObject& homeTarget = scene.CreateObject("HomeTarget");
    homeTarget.Transform().SetPosition({0, 0, CameraSystem::VcHomeMinZ});
    Engine::VirtualCamera& home = AddView(scene, "VcHome");
    home.SetFollow(&homeTarget);
    home.SetFollowOffset(HomeViewOffset);
    const float run = CameraSystem::VcHomeMinZ + HomeViewOffset.z - HomeLookZ;
    home.Transform().SetEulerAngles({glm::degrees(std::atan2(HomeViewOffset.y, -run)), 0, 0});
    home.SetLens({.fieldOfView = HomeFieldOfView, .orthographic = false});
    Engine::VirtualCamera& colorMode = AddView(scene, "VcColorMode");
    colorMode.SetFollow(&homeTarget);
    colorMode.SetFollowOffset(HomeViewOffset * ColorModeCloser);
    colorMode.Transform().SetRotation(home.Transform().Rotation());
    colorMode.SetLens({.fieldOfView = HomeFieldOfView, .orthographic = false});
    auto& rig = scene.CreateObject("CameraSystem").AddComponent<CameraSystem>();
    rig.Setup({.brain = &brain,
               .game = &AddBoardView(scene),
               .result = &AddView(scene, "VcResult"),
               .home = &home,
               .edit = &AddEditView(scene),
               .colorMode = &colorMode,
               .transition = &AddView(scene, "VcTransition"),
               .inputController = &input});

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

// The five houses stand in a row to the left of the first; each grid's near edge lies at the front of its lot.
constexpr float HouseFrontZ = -4.0f;

HomeLayout& BuildHomeLayout(Engine::Scene& scene) {
    auto& layout = scene.CreateObject("HomeLayout").AddComponent<HomeLayout>();
    std::vector<glm::vec3> areas;
    areas.reserve(Global::MaxHouse);
    for (int k = 0; k < Global::MaxHouse; ++k)
        areas.emplace_back(CameraSystem::VcHomeHouseIntervalX * static_cast<float>(k), 0, HouseFrontZ);
    layout.SetGridAreas(std::move(areas));
    layout.SetBlockListRoot(scene.CreateObject("BlockListRoot", &layout.Transform()).Transform());
    return layout;
}

// The pointer input and the camera rig sit below the home and ask it through HomeQueries.
void ConnectHomeQueries() {
    HomeQueries::Connect({.isUpgraded = [](int upgradeId) { return MyHouseHelper::Instance().IsUpgraded(upgradeId); },
                          .unlockHouseCount = [] { return MyHouseHelper::Instance().GetUnlockHouseCount(); }});
}

// Every screen of the game scene; each starts hidden and the flows show them. The dialogs that only a flow opens are
// built when it first asks for them, since most never show in a session; those that hear the game, run while hidden
// or are found by other means than Instance() are built now (ui/Screens.h).
void BuildScreens(Engine::Scene& scene) {
    using namespace UI;
    AddScreen<UIHeader>(scene);
    AddScreen<UIHeaderV2>(scene);
    AddScreen<UIHardOverlay>(scene);
    AddScreen<UIPaint>(scene);
    AddScreen<UITimeBooster>(scene);
    AddScreen<UITutorial>(scene);
    AddScreen<UITutorialFinger>(scene);
    AddScreen<UITutorialDialog>(scene);
    AddScreen<UIHighlightLayer>(scene);
    AddScreen<UIHintTutorial>(scene);
    AddScreen<UITimeBoosterTutorial>(scene);
    AddScreen<UIHome>(scene);
    AddScreen<UIColorMode>(scene);
    AddScreenLater<UIStorage>(scene);
    AddScreen<UITodoList>(scene);
    AddScreen<UIHomeTutorial>(scene);
    AddScreen<UIHold>(scene);
    AddScreenLater<UIEditMode>(scene);
    AddScreenLater<UIEditDialog>(scene);
    AddScreenLater<UIProperty>(scene);
    AddScreen<UIPropertyExtension>(scene);
    AddScreen<UIHomeBlockScroll>(scene);
    AddScreen<UIFloorPlan>(scene);
    AddScreenLater<UIAddRoom>(scene);
    AddScreen<UICompleteStage>(scene);
    AddScreen<UIConfetti>(scene);
    AddScreen<UIResult>(scene);
    AddScreenLater<UIResultV2>(scene);
    AddScreenLater<UIResultGift>(scene);
    AddScreenLater<UIReviewDialog>(scene);
    AddScreenLater<UIThanks>(scene);
    AddScreenLater<UIDailyBonus>(scene);
    AddScreenLater<UIStepReward>(scene);
    AddScreenLater<UIDailyChallenge>(scene);
    AddScreenLater<UIDailyChallengeChest>(scene);
    AddScreen<UIRewardAnimation>(scene);
    AddScreen<UICoinAnimation>(scene);
    AddScreen<UICoin>(scene);
    AddScreen<UIGlobalToast>(scene);
    AddScreenLater<UITimeUp>(scene);
    AddScreenLater<UIBombExploded>(scene);
    AddScreenLater<UILifeConsume>(scene);
    AddScreenLater<UISetting>(scene);
    // Spare in-level screens that no flow shows, and the development readouts.
    AddScreenLater<UIHardLevelDialog>(scene);
    AddScreenLater<UIQuitDialog>(scene);
    AddScreenLater<UIHintDialog>(scene);
    AddScreen<UIHint>(scene);
    AddScreen<UIGameBlockScroll>(scene);
    AddScreen<UIDebugFramerate>(scene);
    AddScreen<UIDebugMistakeState>(scene);
    AddScreen<UIOffline>(scene);
    AddScreenLater<UILifeRefill>(scene);
    AddScreenLater<UINotEnoughCoin>(scene);
    AddScreenLater<UIBoosterShop>(scene);
    AddScreenLater<UIShop>(scene);
    AddScreenLater<UINoAds>(scene);
    AddScreen<UILoading>(scene);
}

// The ring under a held prop fills until the long press; the input decides when it shows and hides.
void ConnectHoldRing(InputController& input) {
    input.OnHoldRingShow.Subscribe(input, [](glm::vec2 screenPoint, float seconds) {
        if (UI::UIHold* hold = UI::UIHold::Instance())
            hold->Show(screenPoint, seconds);
    });
    input.OnHoldRingHide.Subscribe(input, [] {
        if (UI::UIHold* hold = UI::UIHold::Instance())
            hold->Hide();
    });
}

// The toasts of refused presses and of ads that are not ready go to the scene's one toast.
void ConnectToasts(InputController& input) {
    input.OnToast.Subscribe(input, [](const std::string& text) {
        if (UI::UIGlobalToast* toast = UI::UIGlobalToast::Instance())
            toast->Show(text, UI::UIGlobalToast::Position::Header, InputController::ToastDuration);
    });
    AdManager::Instance().OnToast.Subscribe(input, [](const std::string& text, ToastPosition position, float seconds) {
        if (UI::UIGlobalToast* toast = UI::UIGlobalToast::Instance())
            toast->Show(text,
                        position == ToastPosition::Header ? UI::UIGlobalToast::Position::Header
                                                          : UI::UIGlobalToast::Position::Footer,
                        seconds);
    });
}

void Register() {
    Engine::SceneManager::Register(Name, [](Engine::Scene& scene) {
        // The board's colour table, which every board piece reads.
        scene.CreateObject("ParameterManager").AddComponent<ParameterManager>();
        Engine::GameObject& controllerObject = scene.CreateObject("GameController");
        auto& input = controllerObject.AddComponent<InputController>();
        BuildCameraRig(scene, input);
        GameLayout& layout = BuildBoard(scene);
        Environment& environment = Scenery::Create(scene);
        HomeLayout& homeLayout = BuildHomeLayout(scene);
        ConnectHomeQueries();
        BuildScreens(scene);
        ConnectToasts(input);
        ConnectHoldRing(input);
        scene.CreateObject("AppRating").AddComponent<AppRating>();
        auto& controller = controllerObject.AddComponent<GameController>();
        controller.SetGameLayout(layout);
        controller.SetEnvironment(environment);
        controller.SetHomeLayout(homeLayout);
        controllerObject.AddComponent<FreedMemory>().Watch(controller);
        // Development builds: the options and button panels, opened with F1; they outlive scene loads.
        if (VerdiloxTeamQuil::BuildFlags::IsDevelopment())
            Dev::DebugPanels::AddTo(Engine::SceneManager::Persistent(), BootScene::Name,
                                    Engine::Fonts::Face("Comfortaa").Path());
    });
}

} // namespace Game::GameScene
