/*
 * Owns the outside-service providers and starts them one after another in Initialize, firing a
 * hook before most of the starts so that the boot screen or a log can follow. A background loop
 * adds up frame time in _timeoutTimer, which the wait for the analytics service reads as its
 * deadline. The shared _alive flag lets that loop outlive the registry without touching it. Ad
 * loading comes last, once the other services have had their turn.
 */
#include "kit/integration/SDKProvider.h"

#include "engine/async/Delay.h"
#include "engine/async/Yield.h"
#include "engine/core/Clock.h"
#include "engine/core/StartHooks.h"
#include "engine/core/Time.h"
#include "kit/BuildFlags.h"
#include "kit/GDPRProvider.h"
#include "kit/Logging.h"
#include "kit/PlayerPrefsWrapper.h"
#include "kit/integration/BoundedWait.h"
#include "platform/Services.h"

#include <chrono>
#include <fmt/chrono.h>
#include <stdexcept>

namespace VerdiloxTeamQuil::Integration {
namespace {

std::unique_ptr<SDKProvider> s_instance;

// The constant exists for its initializer, which registers the reset during static initialization.
[[maybe_unused]] const bool hooked = [] {
    Engine::StartHooks::Add(Engine::StartHooks::Phase::SubsystemRegistration, [] { SDKProvider::Reset(); });
    return true;
}();

// The clock's instant as a calendar time, for the install patterns.
std::string Format(Engine::Ticks ticks, const char* pattern) {
    // Ticks are counted from an earlier origin than the Unix epoch, so the epoch is subtracted
    // first; the division then drops fractions of a second.
    auto seconds = (ticks - Engine::UnixEpochTicks) / Engine::TicksPerSecond;
    std::chrono::sys_seconds time{std::chrono::seconds(seconds)};
    return fmt::format(fmt::runtime(std::string("{:") + pattern + "}"), time);
}

} // namespace

SDKProvider& SDKProvider::Instance() {
    if (!s_instance)
        s_instance = std::make_unique<SDKProvider>();
    return *s_instance;
}

// References obtained from Instance or its accessors are dangling after this.
void SDKProvider::Reset() { s_instance.reset(); }

SDKProvider::SDKProvider()
    : _max(std::make_unique<MaxSdkProvider>()), _adjust(std::make_unique<AdjustSDKProvider>()),
      _facebook(std::make_unique<FacebookSDKProvider>()), _gdpr(std::make_unique<GDPRProvider>()),
      _byteBrew(std::make_unique<ByteBrewSDKProvider>()), _vantrel(std::make_unique<VantrelSDKProvider>()),
      _amazon(std::make_unique<AmazonSDKProvider>()), _audiomob(std::make_unique<AudiomobSDKProvider>()),
      _firebase(std::make_unique<FirebaseSDKProvider>()) {}

// LoopAsync holds its own share of the flag and reads it before it touches the registry again.
SDKProvider::~SDKProvider() { *_alive = false; }

// Calling an empty std::function throws, so hooks nobody set are skipped.
void SDKProvider::Fire(const std::function<void()>& hook) {
    if (hook)
        hook();
}

// Static with a shared flag, because the coroutine can resume after the registry is gone: alive
// must be tested before self is used.
Engine::Task<> SDKProvider::LoopAsync(SDKProvider* self, std::shared_ptr<const bool> alive,
                                      Engine::CancellationToken token) {
    // A boot without a token of its own would keep this loop after the registry is forgotten.
    while (*alive && !token.IsCancellationRequested()) {
        self->_timeoutTimer += Engine::Time::DeltaTime();
        co_await Engine::NextFrame(token);
    }
}

// Install values are written only while empty, so they keep the first start's values through later
// updates; the start count grows on every run. The time pattern gives ten digits, year to hour.
// The local time is the player's, while install time and date are UTC, so the date can differ from
// the player's calendar day.
void SDKProvider::InitializePlayerPrefs() {
    using Game::PlayerPrefsWrapper;
    const auto& clock = Engine::Clock::Current();
    if (PlayerPrefsWrapper::GetInstallLocalTime().empty())
        PlayerPrefsWrapper::SetInstallLocalTime(Format(clock.LocalNow(), DateFormatForInstallTime));
    if (PlayerPrefsWrapper::GetInstallTime().empty())
        PlayerPrefsWrapper::SetInstallTime(Format(clock.UtcNow(), DateFormatForInstallTime));
    if (PlayerPrefsWrapper::GetInstallDate().empty())
        PlayerPrefsWrapper::SetInstallDate(Format(clock.UtcNow(), DateFormatForInstallDate));
    if (PlayerPrefsWrapper::GetInstallVersion().empty())
        PlayerPrefsWrapper::SetInstallVersion(BuildFlags::Version());
    PlayerPrefsWrapper::SetStartCount(PlayerPrefsWrapper::GetStartCount() + 1);
    PlayerPrefsWrapper::Save();
}

// Each step awaits the one before it. IsInitialized turns true only after the last step, so an
// exception or cancellation on the way leaves it false.
Engine::Task<> SDKProvider::Initialize(bool bNoAds, Engine::CancellationToken token) {
    if (_isInitialized)
        co_return;
    LoopAsync(this, _alive, token).Forget();
    // Must precede the analytics start, which sends the install version, time and date stored
    // here.
    InitializePlayerPrefs();
    co_await Engine::Yield(token);
    _sdkParameter = Integration::SDKParameter::Load();
    if (!_sdkParameter)
        throw std::runtime_error("The settings asset SDKParameter is missing");
    // The account has to be set before InitializeSDK of the same provider runs.
    _amazon->SetAccount(_sdkParameter->Amazon);

    Fire(OnStartAmazonInitializing);
    _amazon->InitializeSDK();

    Fire(OnStartMaxInitializing);
    co_await _max->InitializeSDK(_sdkParameter->MAX, bNoAds, token);

    Fire(OnStartAudiomobInitializing);
    _audiomob->Initialize();

    Fire(OnStartAdjustInitializing);
    co_await _adjust->InitializeSDK(_sdkParameter->Adjust, token);
    // Ten polls 0.5 s apart. Only the waits for answers share the real-time bound, so a slow frame rate keeps all
    // ten polls while a service that does not answer at all ends the poll after 5 s.
    double answerTimeLeft = ServiceTimeoutSeconds;
    for (float timer = 0; !token.IsCancellationRequested() && timer < 5.0f; timer += 0.5f) {
        if (answerTimeLeft <= 0)
            break;
        const double asked = Engine::Time::RealNow();
        if (co_await _adjust->GetAttributionAsync(answerTimeLeft))
            break;
        // Only time spent waiting for the answer is charged: a first poll that takes 2 s of the 5
        // leaves 3 s for the rest, and the pause below costs nothing.
        answerTimeLeft -= Engine::Time::RealNow() - asked;
        co_await Engine::Delay(0.5, token);
    }

    Fire(OnStartFacebookInitializing);
    co_await _facebook->InitializeSDK(token);

    Fire(OnStartByteBrewInitializing);
    // Cleared before the callback is set and the service started, so an answer that arrives during
    // InitializeSDK is not wiped out.
    _isByteBrewInitializedLazy = false;
    _timeoutTimer = 0;
    _byteBrew->OnInitializedLazy = [this] { OnByteBrewInitializedLazy(); };
    _byteBrew->InitializeSDK(GDPRProvider::AnalyticsConsentGranted(), Game::PlayerPrefsWrapper::GetInstallVersion());
    // Restarted so that time spent inside InitializeSDK does not count against the 5 s.
    _timeoutTimer = 0;
    // Frame time, as the service's own pacing; the real-time bound keeps a paused boot from waiting for good.
    co_await WaitUntilOrTimeout([this] { return _isByteBrewInitializedLazy || _timeoutTimer > 5.0f; },
                                ServiceTimeoutSeconds * 2, token);

    // Sent whether the service answered or the wait ran out.
    _byteBrew->SetCustomUserDataAttribute("install_version", Game::PlayerPrefsWrapper::GetInstallVersion());
    _byteBrew->SetCustomUserDataAttribute("install_time", Game::PlayerPrefsWrapper::GetInstallTime());
    _byteBrew->SetCustomUserDataAttribute("install_date", Game::PlayerPrefsWrapper::GetInstallDate());

    auto geography = Platform::Services::Ads().Configuration().ConsentFlowUserGeography;
    // Only the Gdpr geography passes false; every other value passes true.
    co_await _firebase->Initialize(geography != Platform::ConsentFlowUserGeography::Gdpr, token);

    _max->LoadAds();
    _isInitialized = true;
}

// Runs when the analytics service reports ready, possibly after the wait in Initialize has given
// up; the pattern is still attached then. The flag is raised after the attribute is set, so the
// boot does not move on before it.
void SDKProvider::OnByteBrewInitializedLazy() {
    std::string abPattern = _byteBrew->GetRemoteValue(ByteBrewSDKProvider::RemoteConfigKey::abkey);
    _byteBrew->SetCustomUserDataAttribute("ab_pattern", abPattern);
    _isByteBrewInitializedLazy = true;
    Logging::Info("ab_pattern=" + abPattern);
}

} // namespace VerdiloxTeamQuil::Integration
