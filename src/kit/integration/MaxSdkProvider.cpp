/*
 * Starts the ad SDK and is the game's entrance to the three ad formats. InitializeSDK builds the
 * formats, starts the SDK and waits a bounded time for its answer, which OnMaxInitialized records.
 * LoadAds may be called earlier: the request is remembered and carried out once the SDK is ready.
 * Loading runs rewarded, banner, interstitial in turn, and the no-ads flag skips the last two.
 * Show calls made before the SDK is ready only log, and run the close callback where there is one.
 */
#include "kit/integration/MaxSdkProvider.h"

#include "engine/async/Delay.h"
#include "engine/core/Time.h"
#include "kit/Logging.h"
#include "kit/integration/BoundedWait.h"
#include "kit/integration/MaxSdkFormats.h"
#include "kit/integration/RemoteConfig.h"
#include "kit/integration/SDKProvider.h"
#include "platform/Preferences.h"
#include "platform/Services.h"

namespace VerdiloxTeamQuil::Integration {
namespace {

constexpr const char* NotInitialized = "MaxSdk is not initialized";

// The action is a by-value parameter, so the coroutine's frame keeps it alive through the delay.
Engine::Task<> RunLater(float seconds, MaxSdkProvider::Action action) {
    co_await Engine::Delay(seconds);
    action();
}

} // namespace

// Constructor and destructor are defined here, where the nested format classes are complete, as
// deleting them through a unique_ptr requires.
MaxSdkProvider::MaxSdkProvider() = default;
MaxSdkProvider::~MaxSdkProvider() { *_alive = false; }

float MaxSdkProvider::Now() { return static_cast<float>(Engine::Time::Now()); }

Engine::Task<> MaxSdkProvider::InitializeSDK(SDKParameter::MAXParameter parameter, bool bNoAds,
                                             Engine::CancellationToken token) {
    _parameter = std::move(parameter);
    _bNoAds = bNoAds;
    // The formats are built before the first cancellation check and before the SDK starts, so
    // their event handlers are already in place when it answers.
    _bannerAd = std::make_unique<BannerAd>(*this);
    _interstitialAd = std::make_unique<InterstitialAd>(*this);
    _rewardAd = std::make_unique<RewardAd>(*this);
    token.ThrowIfCancellationRequested();
    std::vector<std::string> units{InterstitialAdUnit(), RewardedAdUnit(), BannerAdUnit()};
    auto& ads = Platform::Services::Ads();
    // Subscribed before InitializeSdk, so that an answer given during that call is not missed.
    _initializedSubscription =
        ads.SdkInitialized.Subscribe([this](const Platform::SdkConfiguration&) { OnMaxInitialized(); });
    ads.SetSdkKey(_parameter.sdkKey);
    ads.SetUserId(ReadOrCreateUserId());
    ads.SetVerboseLogging(false);
    ads.InitializeSdk(units);
    // Interstitials count their first waiting time, iStartTimer, from this moment and not from the
    // SDK's answer.
    _interstitialInitializeTime = Now();
    token.ThrowIfCancellationRequested();
    // Waits for an answer of either kind, so a refusal ends the wait too. After a timeout the
    // subscription remains, and a late answer can still enable ads.
    if (!co_await WaitUntilOrTimeout([this] { return _sdkAnswered; }, ServiceTimeoutSeconds, token))
        Logging::Warning("The ad SDK did not answer its start; going on without ads");
}

void MaxSdkProvider::OnMaxInitialized() {
    // Set before the success check, because it only says that the SDK has replied; _isInitialized
    // says that it can be used.
    _sdkAnswered = true;
    if (!Platform::Services::Ads().IsInitialized()) {
        Logging::Warning("Failed to init MaxSDK");
        return;
    }
    // Must be set before LoadAds is called below, which would otherwise just store the request
    // again.
    _isInitialized = true;
    if (_bLoadAdsWasCalledBeforeInitialized) {
        LoadAds();
        _bLoadAdsWasCalledBeforeInitialized = false;
        Logging::Info("MaxSDK init Complete. LoadAds was called before initialized. Calling LoadAds again.");
    }
}

void MaxSdkProvider::LoadAds() {
    if (_isInitialized)
        LoadSequence(this, _alive).Forget();
    else
        _bLoadAdsWasCalledBeforeInitialized = true;
}

Engine::Task<> MaxSdkProvider::LoadSequence(MaxSdkProvider* self, std::shared_ptr<const bool> alive) {
    // Each format waits for the one before it, but a load the SDK never answers holds the next one only for the
    // pre-bid's bound and then the load's own.
    constexpr double loadBound = 2 * ServiceTimeoutSeconds;
    self->_rewardAd->Load();
    // The flag is tested first in the condition, so a destroyed provider ends the wait without
    // self being read.
    co_await WaitUntilOrTimeout([self, alive] { return !*alive || self->_rewardAd->IsLoadCompleted(); }, loadBound);
    if (!*alive)
        co_return;
    // The no-ads flag is read when each step is reached, so removing ads during the wait before it
    // still takes effect.
    self->LoadBanner();
    co_await WaitUntilOrTimeout([self, alive] { return !*alive || self->_bannerAd->IsLoadCompleted(); }, loadBound);
    if (!*alive)
        co_return;
    self->LoadInterstitial();
}

void MaxSdkProvider::LoadInterstitial() {
    if (_bNoAds)
        _interstitialAd->ForceComplete();
    else
        _interstitialAd->Load();
}

// With ads removed the load is marked complete without a request, so the sequence goes straight
// on.
void MaxSdkProvider::LoadBanner() {
    if (_bNoAds)
        _bannerAd->ForceComplete();
    else
        _bannerAd->Load();
}

// Not subject to the no-ads flag: rewarded ads remain on offer after ads are removed.
void MaxSdkProvider::LoadReward() { _rewardAd->Load(); }

// Decides by the remote settings alone, not by whether a banner is loaded. No level means no gate.
// If adStartHour were 2 and bnrStartLevel 5, level 5 at hour 2 would pass, while level 9 at hour 1
// would not.
bool MaxSdkProvider::IsBannerReady(std::optional<int> level, int elapseHour) const {
    if (!level)
        return true;
    if (elapseHour < RemoteConfig::Int(ByteBrewSDKProvider::RemoteConfigKey::adStartHour))
        return false;
    return *level >= RemoteConfig::Int(ByteBrewSDKProvider::RemoteConfigKey::bnrStartLevel);
}

bool MaxSdkProvider::IsInterstitialReady(std::optional<int> level, int elapseHour) const {
    if (!_isInitialized) {
        Logging::Warning(NotInitialized);
        return false;
    }
    return _interstitialAd->IsReady(level, elapseHour);
}

bool MaxSdkProvider::IsRewardReady() const {
    if (!_isInitialized) {
        Logging::Warning(NotInitialized);
        return false;
    }
    return _rewardAd->IsRewardReady();
}

void MaxSdkProvider::ShowInterstitial(std::optional<int> level, Action onClosed) {
    if (!_isInitialized) {
        // onClosed still runs, so a caller that continues its flow from there is not left waiting.
        Logging::Warning(NotInitialized);
        if (onClosed)
            onClosed();
        return;
    }
    _interstitialAd->Show(level, std::move(onClosed));
}

void MaxSdkProvider::ShowReward(const std::string& logName, Action onClosed, Action onRewarded, Action onTimeout) {
    if (!_isInitialized) {
        Logging::Warning(NotInitialized);
        // Only onClosed runs here; no reward is given and no timeout reported.
        if (onClosed)
            onClosed();
        return;
    }
    _rewardAd->Show(logName, std::move(onClosed), std::move(onRewarded), std::move(onTimeout));
}

void MaxSdkProvider::ShowBanner(std::array<float, 4> colour) {
    if (!_isInitialized) {
        Logging::Warning(NotInitialized);
        return;
    }
    _bannerAd->Show(colour);
}

void MaxSdkProvider::HideBanner() {
    // Needs the format object but not a ready SDK, so NoAds can be called at any time, even before
    // InitializeSDK.
    if (_bannerAd)
        _bannerAd->Hide();
}

void MaxSdkProvider::NoAds() {
    _bNoAds = true;
    HideBanner();
}

// The value is read when a banner is created and at each full-screen show, so a change reaches the
// next of these and not an ad already on screen.
void MaxSdkProvider::SetCustomData(const std::string& customData) {
    Logging::Info("Max.SetCustomData=" + customData);
    _customData = customData;
}

void MaxSdkProvider::SetHasUserConsent(bool consent) {
    if (!_isInitialized) {
        Logging::Warning(NotInitialized);
        return;
    }
    Platform::Services::Ads().SetHasUserConsent(consent);
}

void MaxSdkProvider::ShowMediationDebugger() {
    if (Platform::Services::Device().IsPortrait())
        Platform::Services::Ads().ShowMediationDebugger();
}

// The first id found is saved and reused, so the user id stays the same even if the device later
// reports another. An empty stored value counts as none, and the device is asked again.
std::string MaxSdkProvider::ReadOrCreateUserId() {
    std::string id = Platform::Preferences::GetString(MaxSdkUserIdKey);
    if (!id.empty())
        return id;
    id = Platform::Services::Device().UniqueIdentifier();
    Platform::Preferences::SetString(MaxSdkUserIdKey, id);
    Platform::Preferences::Save();
    return id;
}

// The action cannot be cancelled once scheduled, so it must check for itself whether what it uses
// still exists.
void MaxSdkProvider::ExecuteWithDelay(float seconds, Action action) { RunLater(seconds, std::move(action)).Forget(); }

} // namespace VerdiloxTeamQuil::Integration
