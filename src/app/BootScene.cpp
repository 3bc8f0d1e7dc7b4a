/*
 * Registers a builder that puts together the loading view and the object that starts the services.
 * The builder reports the screen size to the platform's device, makes the camera and the view,
 * then hands the view to BootServices. That component waits for the end of a frame before building
 * the rest, so the view is on screen while the heavier work runs.
 */
#include "app/BootScene.h"

#include "app/BootServices.h"
#include "engine/canvas/CanvasScreen.h"
#include "engine/canvas/Image.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "flow/Loading.h"
#include "platform/desktop/StandIns.h"
#include "ui/Layout.h"
#include "ui/SortingOrder.h"
#include "ui/Theme.h"

namespace Game::BootScene {
namespace {

// Paper, the game's name, and the turning mark where the game's loading blocker shows its own, so the hand-over
// to the game scene does not jump.
Startup::Loading& BuildLoadingView(Engine::Scene& scene) {
    using namespace UI::Layout;
    Engine::GameObject& screen = Screen(scene, "Loading", UI::SortingOrder::Loading);
    Engine::GameObject& paper = Fill(screen, "Paper");
    // The same colour as the camera's background, so the paper and whatever lies behind it look
    // alike.
    paper.AddComponent<Engine::Image>().SetColor(UI::Theme::Color(UI::Theme::Palette::Paper));
    Text(paper, "Title", {.place = Center({900, 200}, {0, 300}), .size = 150}).SetText("Plimvoke");
    Engine::Image& spinner = IconImage(paper, UI::Icon::Spinner, Center({140, 140}));
    spinner.SetColor(UI::Theme::Color(UI::Theme::Palette::Plot));
    Engine::Label& progress = Text(paper, "Progress", {.place = Center({900, 90}, {0, -180})});
    Engine::Label& version = Text(
        paper, "Version",
        {.place = Bottom({900, 60}, {0, 80}), .size = UI::Theme::Type::Small, .color = UI::Theme::Palette::InkSoft});
    auto& loading = screen.AddComponent<Startup::Loading>();
    // Loading is given the parts it works on here, so the spinner and both labels have to exist
    // first.
    loading.Setup(*spinner.GetComponent<Engine::RectTransform>(), progress, version);
    return loading;
}

} // namespace

void Register() {
    // Only the registration happens now; the body runs when the scene is built.
    Engine::SceneManager::Register(Name, [](Engine::Scene& scene) {
        const glm::ivec2 screen = Engine::CanvasScreen::Size();
        Platform::Desktop::Current().Device.SetScreen(
            {.Width = static_cast<float>(screen.x), .Height = static_cast<float>(screen.y)});
        auto& camera = scene.CreateObject("Main Camera").AddComponent<Engine::Camera>();
        camera.SetOrthographic(true);
        camera.SetBackgroundColor(UI::Theme::Color(UI::Theme::Palette::Paper));
        Startup::Loading& loading = BuildLoadingView(scene);
        // BootServices gives up without building anything if its loading view is unset or gone, so
        // the view is passed in here, before its Start runs.
        scene.CreateObject("Boot").AddComponent<BootServices>().SetLoading(loading);
    });
}

} // namespace Game::BootScene
