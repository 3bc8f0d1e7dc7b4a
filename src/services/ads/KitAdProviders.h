#pragma once
// The ad facade's providers on the runtime kit: KitAdMediation over SDKProvider's MaxSdkProvider, KitAudioAds over
// its AudiomobSDKProvider. Each forwards the kit's SDK events to AdManager's handlers for as long as it lives, so
// AdManager owns them. Misuse: making them before SDKProvider's start hook has run for this start; they would listen
// to the providers of the previous start.
#include "engine/core/Event.h"
#include "services/ads/AdProviders.h"

#include <vector>

namespace Game {

class KitAdMediation final : public AdMediation {
public:
    KitAdMediation();

    bool IsBannerReady(std::optional<int> level, int elapseHour) override;
    void ShowBanner() override;
    void HideBanner() override;
    void NoAds() override;
    bool IsInterstitialReady(std::optional<int> level, int elapseHour) override;
    void ShowInterstitial(std::function<void()> onClose) override;
    bool IsRewardReady() override;
    void ShowReward(const std::string& placement, std::function<void()> closed, std::function<void()> rewarded,
                    std::function<void()> timeout) override;

private:
    std::vector<Engine::Subscription> _subscriptions;
};

class KitAudioAds final : public AudioAds {
public:
    KitAudioAds();

    bool IsSkippableAvailable() override;
    void PlaySkippable() override;
    void StopSkippable() override;
    bool IsSkippablePlaying() override;

private:
    Engine::Subscription _started, _finished;
};

} // namespace Game
