/*
 * Adapts the kit's ad SDK providers to the interfaces AdManager calls. Requests go down from
 * AdManager through these classes to the kit, and SDK events travel back up through subscriptions
 * made in the constructors. The subscription handlers look up AdManager::Instance() when an event
 * fires instead of capturing a manager, so they hold no pointer that a reset could leave dangling.
 */
#include "services/ads/KitAdProviders.h"

#include "kit/integration/SDKProvider.h"
#include "services/ads/AdManager.h"

namespace Game {

namespace {

using VerdiloxTeamQuil::Integration::SDKProvider;

// Looked up on each call, so requests reach the provider SDKProvider currently holds. The event
// subscriptions differ: they stay with the provider found at construction.
VerdiloxTeamQuil::Integration::MaxSdkProvider& Max() { return SDKProvider::Instance().Max(); }
VerdiloxTeamQuil::Integration::AudiomobSDKProvider& Audiomob() { return SDKProvider::Instance().Audiomob(); }

// The banner sits on an opaque white strip.
constexpr std::array<float, 4> BannerBackground{1, 1, 1, 1};

} // namespace

// The returned subscriptions must be stored, since forwarding lasts only as long as they do.
// Nothing here calls AdManager directly, which lets the object be built before it is handed to
// SetProviders.
KitAdMediation::KitAdMediation() {
    auto& max = Max();
    _subscriptions.push_back(max.OnInterstitialDisplayedEvent.Subscribe(
        [](const AdInfo& ad) { AdManager::Instance().OnInterstitialDisplayed(ad); }));
    // The kit supplies a plain error, which converts to the optional that AdManager's handler
    // takes, so failures arriving this way always carry details.
    _subscriptions.push_back(
        max.OnRewardedLoadFailedEvent.Subscribe([](const std::string& unit, const AdErrorInfo& error) {
            AdManager::Instance().OnRewardLoadFailed(unit, error);
        }));
    _subscriptions.push_back(
        max.OnRewardedDisplayedEvent.Subscribe([](const AdInfo& ad) { AdManager::Instance().OnRewardDisplayed(ad); }));
    _subscriptions.push_back(
        max.OnAdDisplayFailedEvent.Subscribe([](const std::string& unit, const AdErrorInfo& error, const AdInfo&) {
            AdManager::Instance().OnRewardDisplayFailed(unit, error);
        }));
    // Paid events are separate from displayed events: these three lead to revenue tracking, while
    // the displayed ones above lead to impression events.
    _subscriptions.push_back(max.OnRewardAdRevenuePaidEvent.Subscribe(
        [](const AdInfo& ad) { AdManager::Instance().OnRewardRevenuePaid(ad); }));
    _subscriptions.push_back(max.OnInterstitialAdRevenuePaidEvent.Subscribe(
        [](const AdInfo& ad) { AdManager::Instance().OnInterstitialRevenuePaid(ad); }));
    _subscriptions.push_back(max.OnBannerAdRevenuePaidEvent.Subscribe(
        [](const AdInfo& ad) { AdManager::Instance().OnBannerRevenuePaid(ad); }));
}

bool KitAdMediation::IsBannerReady(std::optional<int> level, int elapseHour) {
    return Max().IsBannerReady(level, elapseHour);
}
void KitAdMediation::ShowBanner() { Max().ShowBanner(BannerBackground); }
void KitAdMediation::HideBanner() { Max().HideBanner(); }
void KitAdMediation::NoAds() { Max().NoAds(); }
bool KitAdMediation::IsInterstitialReady(std::optional<int> level, int elapseHour) {
    return Max().IsInterstitialReady(level, elapseHour);
}
// The callback is moved on, not wrapped, so the kit's provider becomes responsible for running it
// when the ad closes.
void KitAdMediation::ShowInterstitial(std::function<void()> onClose) {
    Max().ShowInterstitial(std::nullopt, std::move(onClose));
}
bool KitAdMediation::IsRewardReady() { return Max().IsRewardReady(); }
void KitAdMediation::ShowReward(const std::string& placement, std::function<void()> closed,
                                std::function<void()> rewarded, std::function<void()> timeout) {
    Max().ShowReward(placement, std::move(closed), std::move(rewarded), std::move(timeout));
}

// The handlers capture nothing and run later, so subscribing in the initializer list needs no
// other member to be ready. Both subscriptions end with this object.
KitAudioAds::KitAudioAds()
    : _started(Audiomob().OnAdStarted.Subscribe([] { AdManager::Instance().OnAudioAdStart(); })),
      _finished(Audiomob().OnAdFinished.Subscribe([] { AdManager::Instance().OnAudioAdEnd(); })) {}

bool KitAudioAds::IsSkippableAvailable() { return Audiomob().IsSkippableRectangleAdAvailable(); }
void KitAudioAds::PlaySkippable() { Audiomob().ShowSkippableRectangleAd(); }
void KitAudioAds::StopSkippable() { Audiomob().HideSkippableRectangleAd(); }
bool KitAudioAds::IsSkippablePlaying() { return Audiomob().IsSkippableRectangleAdPlaying(); }

} // namespace Game
