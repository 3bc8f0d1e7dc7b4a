#pragma once
// The three ad formats of MaxSdkProvider. Each subscribes to its SDK callbacks for as long as it lives.
#include "kit/integration/MaxSdkProvider.h"

#include <vector>

namespace VerdiloxTeamQuil::Integration {

class MaxSdkProvider::BannerAd {
public:
    explicit BannerAd(MaxSdkProvider& owner);
    ~BannerAd() { *_alive = false; }
    BannerAd(const BannerAd&) = delete;
    BannerAd& operator=(const BannerAd&) = delete;
    void Load();
    void ForceComplete() { _isLoadCompleted = true; }
    bool IsReady(std::optional<int> level, int hours) const;
    void Show(std::array<float, 4> colour);
    void Hide();
    bool IsLoadCompleted() const { return _isLoadCompleted; }

private:
    static Engine::Task<> LoadAfterBid(BannerAd* self, std::string unit, std::shared_ptr<const bool> alive);
    MaxSdkProvider& _maxSdkProvider;
    bool _isLoadCompleted = false;
    std::vector<Engine::Subscription> _subscriptions;
    // Cleared when the format goes, so a load step still waiting on its pre-bid ends there.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// What interstitial and rewarded ads share: the SDK callbacks of their format, a load with retries and a show
// under a watchdog. A format adds what it reports through the On... hooks.
class FullScreenAd {
public:
    bool IsLoadCompleted() const { return _isLoadCompleted; }
    void ForceComplete() { _isLoadCompleted = true; }

protected:
    FullScreenAd(MaxSdkProvider& owner, Platform::AdFormat format);
    const std::string& Unit() const;
    void Load();
    void ScheduleRetry();
    // Starts a show under this show's own watchdog and hands it to the SDK.
    void BeginShow(MaxSdkProvider::Action onClose, const std::optional<std::string>& placement);
    // Runs the stored close callback of the current show once; answers whether one ran.
    bool Close();
    virtual void OnWatchdog() { Close(); }
    virtual void OnLoadFailed(const std::string& /*unit*/, const Platform::AdErrorInfo& /*error*/) {}
    virtual void OnDisplayed(const Platform::AdInfo& info) = 0;
    virtual void OnHidden() = 0;
    virtual void OnDisplayFailed(const std::string& /*unit*/, const Platform::AdErrorInfo& /*error*/,
                                 const Platform::AdInfo& /*info*/) {}
    virtual void OnRevenuePaid(const Platform::AdInfo& info) = 0;

    MaxSdkProvider& _maxSdkProvider;
    Platform::AdFormat _format;
    bool _isLoadCompleted = false;
    bool _bDisplayed = false;
    MaxSdkProvider::Action _onClose;
    int _retryAttempt = 0;
    int _show = 0;
    std::vector<Engine::Subscription> _subscriptions;
    // Cleared when the format goes, so a load step or watchdog still waiting ends there.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

private:
    static Engine::Task<> LoadAfterBid(FullScreenAd* self, std::string unit, std::shared_ptr<const bool> alive);
    static Engine::Task<> Watchdog(FullScreenAd* self, int show, std::shared_ptr<const bool> alive);

public:
    virtual ~FullScreenAd() { *_alive = false; }
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;
};

class MaxSdkProvider::InterstitialAd final : public FullScreenAd {
public:
    explicit InterstitialAd(MaxSdkProvider& owner) : FullScreenAd(owner, Platform::AdFormat::Interstitial) {}
    using FullScreenAd::Load;
    bool IsReady(std::optional<int> level, int hours) const;
    void Show(std::optional<int> level, MaxSdkProvider::Action onClosed);

private:
    void OnDisplayed(const Platform::AdInfo& info) override;
    void OnHidden() override;
    void OnRevenuePaid(const Platform::AdInfo& info) override;
};

class MaxSdkProvider::RewardAd final : public FullScreenAd {
public:
    explicit RewardAd(MaxSdkProvider& owner);
    using FullScreenAd::Load;
    bool IsRewardReady() const;
    void Show(const std::string& logName, MaxSdkProvider::Action onClosed, MaxSdkProvider::Action onRewarded,
              MaxSdkProvider::Action onTimeout);

private:
    void OnWatchdog() override;
    void OnLoadFailed(const std::string& unit, const Platform::AdErrorInfo& error) override;
    void OnDisplayed(const Platform::AdInfo& info) override;
    void OnHidden() override;
    void OnDisplayFailed(const std::string& unit, const Platform::AdErrorInfo& error,
                         const Platform::AdInfo& info) override;
    void OnRevenuePaid(const Platform::AdInfo& info) override;
    MaxSdkProvider::Action _onRewarded;
    MaxSdkProvider::Action _onTimeout;
};

} // namespace VerdiloxTeamQuil::Integration
