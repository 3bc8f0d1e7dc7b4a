/*
 * Runs the boot sequence as one coroutine that Start launches and nobody awaits. Each step writes
 * its progress text first, so the last text shown names the step that was reached. Outside
 * services report through hooks that feed the same SetProgress. Both the component's own life and
 * the waits hang on its destroy token.
 */
#include "flow/Startup.h"

#include "data/localization/LocalizationManager.h"
#include "data/save/Savers.h"
#include "engine/async/WaitUntil.h"
#include "engine/async/Yield.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "kit/BuildFlags.h"
#include "kit/PlayerPrefsWrapper.h"
#include "kit/integration/SDKProvider.h"
#include "services/ads/AdManager.h"
#include "services/analytics/Analytics.h"
#include "services/notification/LocalNotificationManager.h"
#include "services/purchases/IAPManager.h"

#include <exception>
#include <string>

namespace Game::Startup {
namespace {

using VerdiloxTeamQuil::Integration::SDKProvider;

bool NoAds() { return SaveData::PlayerDataSaver::Instance().Data().NoAds; }

// The game runs on without a store: a missing product table is told and the start goes on.
void StartStore() {
    // Only exceptions derived from std::exception are caught here; anything else would leave
    // StartStore and end the boot sequence.
    try {
        IAPManager::Instance().Initialize();
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string("The store is unavailable: ") + error.what());
    }
}

} // namespace

std::string Startup::Version() {
    return VerdiloxTeamQuil::BuildFlags::Version() + PlayerPrefsWrapper::GetInstallVersion();
}

void Startup::SetProgress(std::string progress) {
    // The text is kept even when no view is wired, so Progress() still answers; the view is handed
    // a copy.
    _progressText = std::move(progress);
    if (_loading)
        _loading->SetLoadingText(_progressText);
}

void Startup::Start() {
    Engine::Time::SetVSyncCount(0);
    Engine::Time::SetTargetFrameRate(BootFrameRate);
    // The coroutine takes a Ref and the destroy token instead of using this, because it runs on
    // over many frames after Start has returned.
    LoadAsync(*this, DestroyToken()).Forget();
}

Engine::Task<> Startup::LoadAsync(Engine::Ref<Startup> self, Engine::CancellationToken ct) {
    self->SetProgress("Start...");
    VerdiloxTeamQuil::LocalizationManager::Instance().Initialize();
    self->SetProgress("Save install data...");
    if (self->_loading)
        self->_loading->SetVersionText(Version());
    // The hooks must be in place before SDKProvider's Initialize, as that is when the services
    // begin to start.
    self->SetProgressHooks();
    self->SetProgress("Initializing sdks...");
    co_await SDKProvider::Instance().Initialize(NoAds(), ct);
    self->SetProgress("Initializing IAP...");
    StartStore();
    co_await Engine::NextFrame(ct);
    // NoAds is read from the save again here, not carried over from the SDK step, so a change made
    // to it during the waits in between is taken into account.
    AdManager::Instance().Initialize(NoAds());
    LocalNotificationManager::Initialize();
    Analytics::AppOpen();
    self->SetProgress("Loading scene...");
    Engine::SceneManager::Load(GameSceneName);
    // The new scene replaces this one and destroys this component: the wait ends as a cancellation.
    co_await Engine::WaitUntil([] { return Engine::SceneManager::Active().Name() == GameSceneName; }, ct);
}

// Each outside service's start is told as it begins; a hook outliving this view does nothing.
void Startup::SetProgressHooks() {
    SDKProvider& sdk = SDKProvider::Instance();
    // hook builds one callback per text, each with its own copy of the Ref. Only the pointer to
    // the text is captured, so pass string literals, which outlive every callback.
    auto hook = [self = Engine::Ref<Startup>(*this)](const char* text) {
        return [self, text] {
            if (self)
                self->SetProgress(text);
        };
    };
    sdk.OnStartAmazonInitializing = hook("Initializing aps...");
    sdk.OnStartAdjustInitializing = hook("Initializing adjust...");
    sdk.OnStartFacebookInitializing = hook("Initializing facebook...");
    sdk.OnStartAudiomobInitializing = hook("Initializing audio...");
    sdk.OnStartMaxInitializing = hook("Initializing max...");
    sdk.OnStartByteBrewInitializing = hook("Initializing bytebrew...");
}

} // namespace Game::Startup
