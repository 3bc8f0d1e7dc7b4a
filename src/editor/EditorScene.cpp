/*
 * Puts the level editor's scene together from game objects and components. Register hands
 * SceneManager a callable that runs Build on the scene it is given. Build works from the parts up:
 * camera, modes, play-test board and caption first, then the ModeSwitch that refers to them, then
 * the tools that refer to the switch, and the panel after those.
 */
#include "editor/EditorScene.h"

#include "board/BoardView.h"
#include "board/GameLayout.h"
#include "board/templates/BoardTemplates.h"
#include "control/InputController.h"
#include "data/localization/LocalizationManager.h"
#include "editor/ConvertableTools.h"
#include "editor/EditorCamera.h"
#include "editor/EditorTemplates.h"
#include "editor/GridBackdrop.h"
#include "editor/RoomEdit.h"
#include "engine/core/StartHooks.h"
#include "engine/devui/DevUi.h"
#include "engine/render/Light.h"
#include "engine/scene/SceneManager.h"
#include "services/sound/SoundEffectManager.h"
#include "ui/Screens.h"
#include "ui/Theme.h"
#include "ui/result/UIResult.h"

namespace StageEdit::EditorScene {
namespace {

// The play-test's tray order until the panel changes it.
constexpr int DefaultTraySeed = 1;
constexpr float PanelFontSize = 17;

// The Camera and the EditorCamera share one object; the EditorCamera is given back because the
// backdrop and the mode switch both need it. The sun is an object of its own, so its angles do not
// depend on the camera.
EditorCamera& BuildCamera(Engine::Scene& scene) {
    Engine::GameObject& object = scene.CreateObject("Main Camera");
    object.SetTag("MainCamera");
    auto& camera = object.AddComponent<Engine::Camera>();
    camera.SetBackgroundColor(Game::UI::Theme::Color(Game::UI::Theme::Palette::Paper));
    Engine::GameObject& sun = scene.CreateObject("Sun");
    sun.Transform().SetEulerAngles({62, 24, 0});
    sun.AddComponent<Engine::Light>().SetShadowSoftness(0.25f);
    return object.AddComponent<EditorCamera>();
}

// Both areas stand at the anchors BoardView names, so the play-test's grid and tray take their
// places from there and not from numbers kept here.
Game::GameLayout& BuildBoard(Engine::Scene& scene, Engine::Transform& player) {
    Engine::GameObject& board = scene.CreateObject("Board", &player);
    Engine::GameObject& gridArea = scene.CreateObject("GridArea", &board.Transform());
    gridArea.Transform().SetPosition(Game::BoardView::GridAnchor);
    Engine::GameObject& blockArea = scene.CreateObject("BlockArea", &board.Transform());
    blockArea.Transform().SetPosition(Game::BoardView::TrayAnchor);
    auto& layout = board.AddComponent<Game::GameLayout>();
    layout.SetAnchors(gridArea, blockArea);
    return layout;
}

} // namespace

void RegisterStartHooks() {
    static bool registered = false;
    // exchange gives back the old value while it sets the flag, so the first call goes on and
    // later ones return. Without it a second call would add both hooks again.
    if (std::exchange(registered, true))
        return;
    Engine::StartHooks::Add(Engine::StartHooks::Phase::SubsystemRegistration,
                            [] { VerdiloxTeamQuil::LocalizationManager::ResetInstance(); });
    Engine::StartHooks::Add(Engine::StartHooks::Phase::BeforeSceneLoad, [] { RegisterTemplates(); });
}

void RegisterTemplates() {
    Game::BoardTemplates::Register();
    EditorTemplates::Register();
}

void Build(Engine::Scene& scene, const std::filesystem::path& file, const std::string& fontPath) {
    EditorCamera& camera = BuildCamera(scene);
    scene.CreateObject("Sound").AddComponent<Game::SoundEffectManager>().SetSettings(Game::SoundEffectSettings::Load());
    Engine::GameObject& editor = scene.CreateObject("StageEditor");
    scene.CreateObject("Backdrop").AddComponent<GridBackdrop>(camera);
    auto& stageEdit = scene.CreateObject("StageEdit", &editor.Transform()).AddComponent<StageEdit>();
    auto& nameEdit = scene.CreateObject("NameEdit", &editor.Transform()).AddComponent<NameEdit>();
    scene.CreateObject("RoomEdit", &editor.Transform()).AddComponent<RoomEdit>();
    Engine::GameObject& playing = scene.CreateObject("Player", &editor.Transform());
    playing.AddComponent<Game::InputController>();
    auto& player = playing.AddComponent<StageEditPlayer>(BuildBoard(scene, playing.Transform()), DefaultTraySeed);
    Game::UI::AddScreen<Game::UI::UIResult>(scene);
    UIGuide& guide = UIGuide::Create(scene);
    // The switch refers to five objects made above, and the tools and the panel below refer to the
    // switch, so this order has to stay.
    auto& modes = editor.AddComponent<ModeSwitch>(ModeSwitch::Modes{stageEdit, nameEdit, player, guide, camera});
    auto& transformer = editor.AddComponent<Transformer>(modes);
    editor.AddComponent<GimmickRemover>(modes);
    auto& houseRooms = editor.AddComponent<MyHouseFileLoader>(modes);
    editor.AddComponent<Capture>(&modes);
    editor.AddComponent<DuplicateChecker>(&modes);
    editor.AddComponent<FileLoader>(&modes);
    editor.AddComponent<GimmickChecker>(&modes);
    editor.AddComponent<TextLoader>(&modes);
    editor.AddComponent<Language>();
    auto& panel = editor.AddComponent<EditorPanel>(EditorPanel::Tools{modes, transformer, houseRooms}, file);
    auto& devUi = scene.CreateObject("DevUi").AddComponent<Engine::DevUi>(fontPath, PanelFontSize);
    // The callback keeps a Ref and tests it on each run, so an empty Ref skips the panel instead
    // of calling through it.
    Engine::Ref<EditorPanel> ref(panel);
    devUi.AddPanel([ref] {
        if (ref)
            ref->Run();
    });
}

void Register(std::filesystem::path file, std::string fontPath) {
    // File and font path are moved into the callable, which owns them, so each run of Build finds
    // the same two values after Register has returned.
    Engine::SceneManager::Register(Name, [file = std::move(file), fontPath = std::move(fontPath)](
                                             Engine::Scene& scene) { Build(scene, file, fontPath); });
}

} // namespace StageEdit::EditorScene
