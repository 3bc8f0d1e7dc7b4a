#include "app/BootScene.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasScreen.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "flow/Loading.h"
#include "flow/Startup.h"
#include "kit/web2app/VantrelManager.h"
#include "platform/desktop/StandIns.h"
#include "services/deeplink/DeepLinkController.h"
#include "services/sound/SoundEffectManager.h"
#include "ui/Theme.h"
#include "ui/standins/StandInViews.h"

namespace Game::BootScene {
namespace {

// A ring with a bright arc, drawn here so the very first screen needs no file.
constexpr const char* SpinnerSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="160" height="160" viewBox="0 0 160 160">
<circle cx="80" cy="80" r="62" fill="none" stroke="#DCD2C0" stroke-width="18"/>
<path d="M80 18 A62 62 0 0 1 142 80" fill="none" stroke="#4CB782" stroke-width="18" stroke-linecap="round"/>
</svg>)";

Engine::Label& AddLabel(Engine::Scene& scene, const char* name, Engine::Transform& parent, glm::vec2 size,
                        glm::vec2 position, float textSize, glm::vec4 color) {
    Engine::GameObject& object = scene.CreateObject(name, &parent);
    auto& rect = object.AddComponent<Engine::RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    auto& label = object.AddComponent<Engine::Label>();
    label.SetSize(textSize);
    label.SetColor(color);
    return label;
}

Startup::Loading& BuildLoadingView(Engine::Scene& scene) {
    Engine::GameObject& canvasObject = scene.CreateObject("Loading");
    canvasObject.AddComponent<Engine::Canvas>();
    Engine::Transform& root = canvasObject.Transform();

    AddLabel(scene, "Title", root, {900, 200}, {0, 260}, 150, UI::Theme::Color(UI::Theme::Palette::Ink))
        .SetText("Plimvoke");

    Engine::GameObject& spinner = scene.CreateObject("Spinner", &root);
    auto& spinnerRect = spinner.AddComponent<Engine::RectTransform>();
    spinnerRect.SetSizeDelta({160, 160});
    spinnerRect.SetAnchoredPosition({0, -120});
    spinner.AddComponent<Engine::Image>().SetSprite(std::make_shared<Engine::Sprite>("Spinner", SpinnerSvg));

    Engine::Label& progress =
        AddLabel(scene, "Progress", root, {900, 90}, {0, -300}, 48, UI::Theme::Color(UI::Theme::Palette::Ink));
    Engine::Label& version =
        AddLabel(scene, "Version", root, {900, 60}, {0, -860}, 34, UI::Theme::Color(UI::Theme::Palette::InkSoft));
    auto& loading = canvasObject.AddComponent<Startup::Loading>();
    loading.Setup(spinnerRect, progress, version);
    return loading;
}

// The links that open the game reach the deep-link intake, the one it was started with first.
void ConnectDeepLinks(Engine::GameObject& owner) {
    const std::string& opening = Engine::Application::AbsoluteUrl();
    Engine::Log::Info("DeepLinkController: absoluteURL: " + opening);
    Engine::Application::DeepLinkActivated().Subscribe(
        owner, [](const std::string& url) { DeepLinkController::Instance().OnDeepLinkActivatedCallback(url); });
    if (!opening.empty())
        DeepLinkController::Instance().OnDeepLinkActivatedCallback(opening);
}

// What lives for the whole run: the web-to-app client, the sound and the link intake.
void BuildServices(Engine::Scene& scene) {
    Engine::GameObject& services = scene.CreateObject("Services");
    services.AddComponent<Vantrel::VantrelManager>();
    services.AddComponent<SoundEffectManager>().SetSettings(SoundEffectSettings::Load());
    services.DontDestroyOnLoad();
    ConnectDeepLinks(services);
    UI::AddStandInViews();
}

} // namespace

void Register() {
    Engine::SceneManager::Register(Name, [](Engine::Scene& scene) {
        const glm::ivec2 screen = Engine::CanvasScreen::Size();
        Platform::Desktop::Current().Device.SetScreen(
            {.Width = static_cast<float>(screen.x), .Height = static_cast<float>(screen.y)});
        auto& camera = scene.CreateObject("Main Camera").AddComponent<Engine::Camera>();
        camera.SetOrthographic(true);
        camera.SetBackgroundColor(UI::Theme::Color(UI::Theme::Palette::Paper));
        BuildServices(scene);
        Startup::Loading& loading = BuildLoadingView(scene);
        scene.CreateObject("Startup").AddComponent<Startup::Startup>().SetLoading(loading);
    });
}

} // namespace Game::BootScene
