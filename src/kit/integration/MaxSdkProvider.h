#pragma once
// MaxSdkProvider: the one gateway to the ad-mediation SDK: banner, interstitial and rewarded ads.
// Contract: readiness answers follow the pacing of the remote configuration; a show calls its close callback
// exactly once (when the ad hides, fails to display, or stays silent for WatchdogSeconds of game time), and a
// rewarded show calls its reward callback at most once, never after its watchdog fired. Each show's watchdog
// acts on that show only. Callbacks are moved out before they run, since a callback may start the next show.
// An SDK that fails to start or stays silent ends InitializeSDK after ServiceTimeoutSeconds with a warning; ads
// are then refused with the warning "MaxSdk is not initialized". The load sequence (rewarded, banner,
// interstitial) waits for each format's first answer, but at most twice ServiceTimeoutSeconds.
// Misuse: showing a second ad of one format before the first closed (it replaces the stored callbacks).
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "kit/integration/SDKParameter.h"
#include "platform/AdMediation.h"

#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace VerdiloxTeamQuil::Integration {

class MaxSdkProvider {
public:
    using AdInfo = Platform::AdInfo;
    using ErrorInfo = Platform::AdErrorInfo;
    using Action = std::function<void()>;
    static constexpr const char* MaxSdkUserIdKey = "MaxSdkUserId";
    static constexpr float WatchdogSeconds = 5;

    class BannerAd;
    class InterstitialAd;
    class RewardAd;

    MaxSdkProvider();
    ~MaxSdkProvider();
    MaxSdkProvider(const MaxSdkProvider&) = delete;
    MaxSdkProvider& operator=(const MaxSdkProvider&) = delete;

    Engine::Task<> InitializeSDK(SDKParameter::MAXParameter parameter, bool bNoAds, Engine::CancellationToken token);
    void LoadAds();
    void LoadInterstitial();
    void LoadBanner();
    void LoadReward();
    bool IsBannerReady(std::optional<int> level = std::nullopt, int elapseHour = 0) const;
    bool IsInterstitialReady(std::optional<int> level = std::nullopt, int elapseHour = 0) const;
    bool IsRewardReady() const;
    void ShowInterstitial(std::optional<int> level, Action onClosed);
    void ShowReward(const std::string& logName, Action onClosed, Action onRewarded, Action onTimeout);
    void ShowBanner(std::array<float, 4> colour);
    void HideBanner();
    void NoAds();
    void SetCustomData(const std::string& customData);
    void SetHasUserConsent(bool consent);
    void ShowMediationDebugger();
    static std::string ReadOrCreateUserId();
    static void ExecuteWithDelay(float seconds, Action action);

    bool IsInitialized() const { return _isInitialized; }
    const std::string& InterstitialAdUnit() const { return _parameter.interstitialAdUnitIdAndroid; }
    const std::string& RewardedAdUnit() const { return _parameter.rewardedAdUnitIdAndroid; }
    const std::string& BannerAdUnit() const { return _parameter.bannerAdUnitIdAndroid; }

    Engine::Event<const AdInfo&> OnInterstitialDisplayedEvent;
    Engine::Event<const std::string&, const ErrorInfo&> OnRewardedLoadFailedEvent;
    Engine::Event<const AdInfo&> OnRewardedDisplayedEvent;
    Engine::Event<const std::string&, const ErrorInfo&, const AdInfo&> OnAdDisplayFailedEvent;
    Engine::Event<const AdInfo&> OnAdReceivedRewardEvent;
    Engine::Event<const AdInfo&> OnRewardAdRevenuePaidEvent;
    Engine::Event<const AdInfo&> OnInterstitialAdRevenuePaidEvent;
    Engine::Event<const AdInfo&> OnBannerAdRevenuePaidEvent;

private:
    friend class BannerAd;
    friend class InterstitialAd;
    friend class RewardAd;
    friend class FullScreenAd;

    void OnMaxInitialized();
    static Engine::Task<> LoadSequence(MaxSdkProvider* self, std::shared_ptr<const bool> alive);
    static float Now();

    std::unique_ptr<BannerAd> _bannerAd;
    bool _bLoadAdsWasCalledBeforeInitialized = false;
    bool _bNoAds = false;
    std::string _customData;
    std::unique_ptr<InterstitialAd> _interstitialAd;
    float _interstitialInitializeTime = std::numeric_limits<float>::lowest();
    float _lastInterstitialShowTime = std::numeric_limits<float>::lowest();
    float _lastRvInterstitialShowTime = std::numeric_limits<float>::lowest();
    SDKParameter::MAXParameter _parameter;
    std::unique_ptr<RewardAd> _rewardAd;
    bool _isInitialized = false;
    bool _sdkAnswered = false;
    Engine::Subscription _initializedSubscription;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace VerdiloxTeamQuil::Integration
