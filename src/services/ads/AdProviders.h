#pragma once
// What the ad facade asks of the runtime kit's ad providers: the mediation SDK (banner, interstitial, rewarded) and
// the audio ads. Each callback of one show runs at most once, on the main thread; closed may run before the call
// returns. ConnectServices installs KitAdMediation and KitAudioAds, which also forward the kit's SDK events to
// AdManager's On… handlers.
// Misuse: starting a second show of a format before the first has closed; the provider keeps one pending callback.
#include <functional>
#include <optional>
#include <string>

namespace Game {

class AdMediation {
public:
    virtual ~AdMediation() = default;
    virtual bool IsBannerReady(std::optional<int> level, int elapseHour) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void NoAds() = 0;
    virtual bool IsInterstitialReady(std::optional<int> level, int elapseHour) = 0;
    virtual void ShowInterstitial(std::function<void()> onClose) = 0;
    virtual bool IsRewardReady() = 0;
    virtual void ShowReward(const std::string& placement, std::function<void()> closed, std::function<void()> rewarded,
                            std::function<void()> timeout) = 0;
};

class AudioAds {
public:
    virtual ~AudioAds() = default;
    virtual bool IsSkippableAvailable() = 0;
    virtual void PlaySkippable() = 0;
    virtual void StopSkippable() = 0;
    virtual bool IsSkippablePlaying() = 0;
};

} // namespace Game
