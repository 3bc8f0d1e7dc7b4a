#pragma once
// AdManager: the game's one door to advertising. It gates banners, interstitials and audio ads by the no-ads switch,
// the player's level and the hours since install, and reports every rewarded show to analytics. Every show ends in
// exactly one close callback. Without providers nothing is ready: rewarded shows close at once with false.
// Misuse: a second rewarded or interstitial show before the first has closed.
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "services/ads/AdProviders.h"
#include "services/analytics/AnalyticsChannels.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Game {

// Where the not-ready toast goes; the screens map it to their own positions.
enum class ToastPosition { Header, Center, Bottom };

class AdManager {
public:
    static AdManager& Instance();
    // Start hook: the next Instance() starts afresh.
    static void ResetInstance();

    void SetProviders(std::shared_ptr<AdMediation> mediation, std::shared_ptr<AudioAds> audio);

    void Initialize(bool bNoAds) { _bNoAds = bNoAds; }
    void SetLevel(int level) { _level = level; }
    void SetElapseHour(int hour) { _elapseHour = hour; }
    bool IsNoAds() const { return _bNoAds; }
    void NoAds();

    bool IsBannerReady(std::optional<int> level, int elapseHour);
    void ShowBanner();
    void HideBanner();

    bool IsInterstitialReady(std::optional<int> level, int day);
    bool IsInterstitialCanShow(int level, int day);
    void ShowInterstitial(std::function<void()> onClose);
    // The waits end when the ad closes, or with OperationCanceledError when the token fires or the engine stops.
    Engine::Task<> ShowInterstitialAsync(Engine::CancellationToken ct = {});

    bool IsRewardReady();
    void ShowReward(std::function<void(bool)> onClose, const std::string& logName, ToastPosition errMsgPos);
    Engine::Task<bool> ShowRewardAsync(std::string logName, ToastPosition errMsgPos, Engine::CancellationToken ct = {});

    bool IsSkippableAudioAdAvailable();
    void ShowSkippableAudioAd();
    void HideSkippableAudioAd();
    bool IsSkippableAudioAdPlaying();

    // The provider's events, forwarded by the kit.
    void OnInterstitialDisplayed(const AdInfo& ad);
    void OnRewardLoadFailed(const std::string& adUnit, const std::optional<AdErrorInfo>& error);
    void OnRewardDisplayed(const AdInfo& ad);
    void OnRewardDisplayFailed(const std::string& adUnit, const std::optional<AdErrorInfo>& error);
    void OnRewardRevenuePaid(const AdInfo& ad);
    void OnInterstitialRevenuePaid(const AdInfo& ad);
    void OnBannerRevenuePaid(const AdInfo& ad);
    void OnAudioAdStart() { OnAudioAdStarted.Invoke(); }
    void OnAudioAdEnd() { OnAudioAdFinished.Invoke(); }

    Engine::Event<> OnAudioAdStarted;
    Engine::Event<> OnAudioAdFinished;
    // The not-ready toast: its text, position and seconds; the screens show it.
    Engine::Event<const std::string&, ToastPosition, float> OnToast;

private:
    bool _bNoAds = false;
    int _level = 0;
    int _elapseHour = 0;
    std::shared_ptr<AdMediation> _mediation;
    std::shared_ptr<AudioAds> _audio;
};

} // namespace Game
