#include "app/BootServices.h"

#include "engine/async/Yield.h"
#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "flow/Startup.h"
#include "kit/web2app/VantrelManager.h"
#include "services/deeplink/DeepLinkController.h"
#include "services/sound/SoundEffectManager.h"
#include "ui/standins/StandInViews.h"

namespace Game {
namespace {

// The links that open the game reach the deep-link intake, the one it was started with first.
void ConnectDeepLinks(Engine::GameObject& owner) {
    const std::string& opening = Engine::Application::AbsoluteUrl();
    Engine::Log::Info("DeepLinkController: absoluteURL: " + opening);
    Engine::Application::DeepLinkActivated().Subscribe(
        owner, [](const std::string& url) { DeepLinkController::Instance().OnDeepLinkActivatedCallback(url); });
    if (!opening.empty())
        DeepLinkController::Instance().OnDeepLinkActivatedCallback(opening);
}

void BuildServices(Engine::Scene& scene) {
    if (Engine::SceneManager::Persistent().FindObjectOfType<SoundEffectManager>(true))
        return;
    Engine::GameObject& services = scene.CreateObject("Services");
    services.AddComponent<Vantrel::VantrelManager>();
    services.AddComponent<SoundEffectManager>().SetSettings(SoundEffectSettings::Load());
    services.DontDestroyOnLoad();
    ConnectDeepLinks(services);
    UI::AddStandInViews();
}

} // namespace

void BootServices::Start() { BuildAfterFirstFrame(*this, DestroyToken()).Forget(); }

// The end of the frame comes after its picture is shown; the sequence starts with the next frame.
Engine::Task<> BootServices::BuildAfterFirstFrame(Engine::Ref<BootServices> self, Engine::CancellationToken ct) {
    co_await Engine::Yield(Engine::FrameTiming::EndOfFrame, ct);
    if (!self || !self->_loading)
        co_return;
    Engine::Scene& scene = Engine::SceneManager::Active();
    BuildServices(scene);
    scene.CreateObject("Startup").AddComponent<Startup::Startup>().SetLoading(*self->_loading);
}

} // namespace Game
