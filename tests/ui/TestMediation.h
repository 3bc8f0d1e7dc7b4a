#pragma once
// An ad mediation whose rewarded advertisement is ready when the test says; it shows nothing.
#include "services/ads/AdProviders.h"

namespace UiTest {

struct TestMediation : Game::AdMediation {
    bool ready = false;
    bool IsBannerReady(std::optional<int>, int) override { return false; }
    void ShowBanner() override {}
    void HideBanner() override {}
    void NoAds() override {}
    bool IsInterstitialReady(std::optional<int>, int) override { return false; }
    void ShowInterstitial(std::function<void()> onClose) override { onClose(); }
    bool IsRewardReady() override { return ready; }
    void ShowReward(const std::string&, std::function<void()>, std::function<void()>, std::function<void()>) override {}
};

} // namespace UiTest
