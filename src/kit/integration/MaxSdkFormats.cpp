/*
 * Drives banner, interstitial and rewarded ads through the SDK's shared events. A load first waits
 * for an Amazon pre-bid and then asks the SDK for the ad; the event that answers it sets the
 * load-completed flag on which the provider's load sequence waits. Full-screen formats retry
 * failed loads with growing delays. They also keep one close callback per show, which is run when
 * the ad is hidden, fails to display or does not appear before the watchdog fires. Waiting steps
 * hold a shared alive flag and check it before they touch the format.
 */
#include "kit/integration/MaxSdkFormats.h"

#include "engine/async/Delay.h"
#include "engine/core/Log.h"
#include "kit/integration/RemoteConfig.h"
#include "kit/integration/SDKProvider.h"
#include "platform/Services.h"

#include <algorithm>
#include <cmath>

namespace VerdiloxTeamQuil::Integration {
namespace {

using Platform::AdFormat;
using AdInfo = Platform::AdInfo;
using ErrorInfo = Platform::AdErrorInfo;
using Key = ByteBrewSDKProvider::RemoteConfigKey;

void LogRevenue(const std::string& unit) { Engine::Log::Info("OnAdRevenuePaidEvent: " + unit); }

// Runs a stored callback after taking it out, since it may store the next one.
void RunOnce(MaxSdkProvider::Action& stored) {
    if (auto action = std::exchange(stored, nullptr))
        action();
}

// Not a coroutine itself: it hands on the bidder's task, and the caller keeps unit alive by
// holding its own copy across the wait. A format outside the enumeration gets a finished task, so
// the load goes on without a bid.
Engine::Task<> PreBid(AdFormat format, const std::string& unit) {
    auto& amazon = SDKProvider::Instance().Amazon();
    switch (format) {
    case AdFormat::Banner:
        return amazon.LoadBannerAsync(unit);
    case AdFormat::Interstitial:
        return amazon.LoadInterstitialVideoAsync(unit);
    case AdFormat::Rewarded:
        return amazon.LoadRewardVideoAsync(unit);
    }
    return Engine::CompletedTask();
}

} // namespace

// Banner.

MaxSdkProvider::BannerAd::BannerAd(MaxSdkProvider& owner) : _maxSdkProvider(owner) {
    auto& ads = Platform::Services::Ads();
    _subscriptions.push_back(ads.Loaded.Subscribe([this](AdFormat format, const std::string&, const Platform::AdInfo&) {
        if (format == AdFormat::Banner)
            _isLoadCompleted = true;
    }));
    // A failure completes the load as well, since the flag means that the SDK has answered, not
    // that a banner is there. Otherwise the load sequence would wait out its full bound before the
    // next format.
    _subscriptions.push_back(
        ads.LoadFailed.Subscribe([this](AdFormat format, const std::string&, const Platform::AdErrorInfo&) {
            if (format == AdFormat::Banner)
                _isLoadCompleted = true;
        }));
    _subscriptions.push_back(
        ads.RevenuePaid.Subscribe([this](AdFormat format, const std::string& unit, const Platform::AdInfo& info) {
            if (format != AdFormat::Banner)
                return;
            LogRevenue(unit);
            _maxSdkProvider.OnBannerAdRevenuePaidEvent.Invoke(info);
        }));
}

void MaxSdkProvider::BannerAd::Load() {
    // Cleared before anything else, so that a waiting sequence does not take the answer to an
    // earlier load for this one. With no ad unit there will be no answer, so the load counts as
    // complete at once.
    _isLoadCompleted = false;
    const std::string& unit = _maxSdkProvider.BannerAdUnit();
    if (unit.empty()) {
        _isLoadCompleted = true;
        return;
    }
    LoadAfterBid(this, unit, _alive).Forget();
}

// The unit is taken by value because the coroutine outlives the call that started it. After the
// wait, self may be gone, so the flag is read before any member.
Engine::Task<> MaxSdkProvider::BannerAd::LoadAfterBid(BannerAd* self, std::string unit,
                                                      std::shared_ptr<const bool> alive) {
    co_await PreBid(AdFormat::Banner, unit);
    if (!*alive)
        co_return;
    auto& ads = Platform::Services::Ads();
    // Set ahead of CreateBanner, so the data is in place when the banner is made.
    if (!self->_maxSdkProvider._customData.empty())
        ads.SetBannerCustomData(unit, self->_maxSdkProvider._customData);
    ads.CreateBanner(unit);
}

bool MaxSdkProvider::BannerAd::IsReady(std::optional<int> level, int hours) const {
    return _maxSdkProvider.IsBannerReady(level, hours);
}

void MaxSdkProvider::BannerAd::Show(std::array<float, 4> colour) {
    const std::string& unit = _maxSdkProvider.BannerAdUnit();
    if (unit.empty())
        return;
    Platform::Services::Ads().ShowBanner(unit);
    Platform::Services::Ads().SetBannerBackgroundColor(unit, colour);
}

void MaxSdkProvider::BannerAd::Hide() { Platform::Services::Ads().HideBanner(_maxSdkProvider.BannerAdUnit()); }

// Interstitial and rewarded.

FullScreenAd::FullScreenAd(MaxSdkProvider& owner, AdFormat format) : _maxSdkProvider(owner), _format(format) {
    auto& ads = Platform::Services::Ads();
    // The events are shared by all formats, so each handler drops those of the others first. The
    // format is captured by value and needs no access to the object.
    auto mine = [format](AdFormat f) { return f == format; };
    _subscriptions.push_back(ads.Loaded.Subscribe([this, mine](AdFormat f, const std::string&, const AdInfo&) {
        if (mine(f))
            _isLoadCompleted = true;
    }));
    _subscriptions.push_back(
        ads.LoadFailed.Subscribe([this, mine](AdFormat f, const std::string& unit, const ErrorInfo& error) {
            if (!mine(f))
                return;
            // The format's own report goes out first, then the retry is scheduled and the load
            // marked as answered.
            OnLoadFailed(unit, error);
            ScheduleRetry();
        }));
    _subscriptions.push_back(ads.Displayed.Subscribe([this, mine](AdFormat f, const std::string&, const AdInfo& info) {
        if (!mine(f))
            return;
        // Tells the watchdog that the ad did appear; from then on the Hidden event is what closes
        // the show.
        _bDisplayed = true;
        OnDisplayed(info);
    }));
    _subscriptions.push_back(ads.Hidden.Subscribe([this, mine](AdFormat f, const std::string&, const AdInfo&) {
        if (!mine(f))
            return;
        // OnHidden records the time before the close callback runs, so a callback that asks for an
        // interstitial already meets the new waiting time. The next load is started before Close,
        // as the callback may take the game elsewhere or begin another show.
        OnHidden();
        Load();
        Close();
    }));
    _subscriptions.push_back(ads.DisplayFailed.Subscribe(
        [this, mine](AdFormat f, const std::string& unit, const ErrorInfo& error, const AdInfo& info) {
            if (!mine(f))
                return;
            // A failed display ends the show like a closed ad, so the caller waiting on its close
            // callback is released.
            OnDisplayFailed(unit, error, info);
            Load();
            Close();
        }));
    _subscriptions.push_back(
        ads.RevenuePaid.Subscribe([this, mine](AdFormat f, const std::string& unit, const AdInfo& info) {
            if (!mine(f))
                return;
            LogRevenue(unit);
            OnRevenuePaid(info);
        }));
}

const std::string& FullScreenAd::Unit() const {
    return _format == AdFormat::Rewarded ? _maxSdkProvider.RewardedAdUnit() : _maxSdkProvider.InterstitialAdUnit();
}

void FullScreenAd::Load() {
    _isLoadCompleted = false;
    if (Unit().empty()) {
        _isLoadCompleted = true;
        return;
    }
    LoadAfterBid(this, Unit(), _alive).Forget();
}

// Like the banner's version, it owns its copy of the unit and reads the flag before it uses self
// again.
Engine::Task<> FullScreenAd::LoadAfterBid(FullScreenAd* self, std::string unit, std::shared_ptr<const bool> alive) {
    co_await PreBid(self->_format, unit);
    if (*alive)
        Platform::Services::Ads().Load(self->_format, unit);
}

void FullScreenAd::ScheduleRetry() {
    // Lets the load sequence move on while the retry is pending; the retry's Load clears the flag
    // again.
    _isLoadCompleted = true;
    ++_retryAttempt;
    // The delay doubles with the count and stops growing at the sixth attempt: 2 seconds after the
    // first failure, 4 after the second, 8 after the third, and 64 from the sixth on.
    float delay = std::pow(2.0f, static_cast<float>(std::min(6, _retryAttempt)));
    std::weak_ptr<bool> alive = _alive;
    MaxSdkProvider::ExecuteWithDelay(delay, [this, alive] {
        if (alive.lock())
            Load();
    });
}

void FullScreenAd::BeginShow(MaxSdkProvider::Action onClose, const std::optional<std::string>& placement) {
    // The callback, the cleared flag and the new show number are all in place before the SDK is
    // called, so an event raised during Show already finds this show's state.
    _onClose = std::move(onClose);
    _bDisplayed = false;
    // The raised number retires older watchdogs: if the one of show 2 wakes while show 3 is
    // current, the numbers differ and it does nothing.
    Watchdog(this, ++_show, _alive).Forget();
    const std::string& customData = _maxSdkProvider._customData;
    Platform::Services::Ads().Show(_format, Unit(), placement,
                                   customData.empty() ? std::nullopt : std::optional(customData));
}

Engine::Task<> FullScreenAd::Watchdog(FullScreenAd* self, int show, std::shared_ptr<const bool> alive) {
    // Guards only the stretch between the request and the Displayed event, so a long ad is not cut
    // short. An empty close callback afterwards means there is nothing left to release.
    co_await Engine::Delay(MaxSdkProvider::WatchdogSeconds);
    // Only this show's own watchdog may close it; a later show has its own.
    if (*alive && self->_show == show && !self->_bDisplayed && self->_onClose)
        self->OnWatchdog();
}

// The callback is taken out before it runs, so it may start a new show and store that show's
// callback without having it erased here.
bool FullScreenAd::Close() {
    if (!_onClose)
        return false;
    RunOnce(_onClose);
    return true;
}

void MaxSdkProvider::InterstitialAd::OnDisplayed(const AdInfo& info) {
    _maxSdkProvider.OnInterstitialDisplayedEvent.Invoke(info);
}

// Starts the iTimer waiting time between two interstitials.
void MaxSdkProvider::InterstitialAd::OnHidden() { _maxSdkProvider._lastInterstitialShowTime = MaxSdkProvider::Now(); }

void MaxSdkProvider::InterstitialAd::OnRevenuePaid(const AdInfo& info) {
    _maxSdkProvider.OnInterstitialAdRevenuePaidEvent.Invoke(info);
}

// Without a level the hour and level gates are skipped and only the loaded ad and the timers
// decide.
bool MaxSdkProvider::InterstitialAd::IsReady(std::optional<int> level, int hours) const {
    if (!Platform::Services::Ads().IsReady(AdFormat::Interstitial, Unit()))
        return false;
    if (level && (hours < RemoteConfig::Int(Key::adStartHour) || *level < RemoteConfig::Int(Key::iStartLevel)))
        return false;
    float now = MaxSdkProvider::Now();
    const MaxSdkProvider& p = _maxSdkProvider;
    // All three waits must have passed: since the SDK start, since the last rewarded ad and since
    // the last interstitial. If iTimer were 30 and the last interstitial closed at 100, this one
    // would allow the next from 130 on.
    return now - p._interstitialInitializeTime >= static_cast<float>(RemoteConfig::Int(Key::iStartTimer)) &&
           now - p._lastRvInterstitialShowTime >= static_cast<float>(RemoteConfig::Int(Key::iRvTimer)) &&
           now - p._lastInterstitialShowTime >= static_cast<float>(RemoteConfig::Int(Key::iTimer));
}

void MaxSdkProvider::InterstitialAd::Show(std::optional<int> level, MaxSdkProvider::Action onClosed) {
    // A show that cannot start still runs onClosed at once, so the caller's flow continues.
    if (!IsReady(level, 0)) {
        if (onClosed)
            onClosed();
        return;
    }
    BeginShow(std::move(onClosed), std::nullopt);
}

MaxSdkProvider::RewardAd::RewardAd(MaxSdkProvider& owner) : FullScreenAd(owner, AdFormat::Rewarded) {
    // This event carries no format, so there is nothing to filter. The callback is taken out as it
    // runs, so a second reward event for the same show grants nothing more.
    _subscriptions.push_back(
        Platform::Services::Ads().RewardReceived.Subscribe([this](const std::string&, const AdInfo& info) {
            _maxSdkProvider.OnAdReceivedRewardEvent.Invoke(info);
            RunOnce(_onRewarded);
        }));
}

void MaxSdkProvider::RewardAd::OnLoadFailed(const std::string& unit, const ErrorInfo& error) {
    _maxSdkProvider.OnRewardedLoadFailedEvent.Invoke(unit, error);
}

void MaxSdkProvider::RewardAd::OnDisplayed(const AdInfo& info) {
    _maxSdkProvider.OnRewardedDisplayedEvent.Invoke(info);
}

// Kept apart from the interstitial's time, so that a rewarded ad holds back interstitials by its
// own setting, iRvTimer.
void MaxSdkProvider::RewardAd::OnHidden() { _maxSdkProvider._lastRvInterstitialShowTime = MaxSdkProvider::Now(); }

void MaxSdkProvider::RewardAd::OnDisplayFailed(const std::string& unit, const ErrorInfo& error, const AdInfo& info) {
    _maxSdkProvider.OnAdDisplayFailedEvent.Invoke(unit, error, info);
}

void MaxSdkProvider::RewardAd::OnRevenuePaid(const AdInfo& info) {
    _maxSdkProvider.OnRewardAdRevenuePaidEvent.Invoke(info);
}

bool MaxSdkProvider::RewardAd::IsRewardReady() const {
    return Platform::Services::Ads().IsReady(AdFormat::Rewarded, Unit());
}

void MaxSdkProvider::RewardAd::Show(const std::string& logName, MaxSdkProvider::Action onClosed,
                                    MaxSdkProvider::Action onRewarded, MaxSdkProvider::Action onTimeout) {
    // With no ad loaded only onClosed runs; neither the reward nor the timeout callback is called
    // or stored.
    if (!IsRewardReady()) {
        if (onClosed)
            onClosed();
        return;
    }
    // Stored before BeginShow, because the reward may only be answered once the SDK has been asked
    // to show. The log name travels as the placement.
    _onRewarded = std::move(onRewarded);
    _onTimeout = std::move(onTimeout);
    BeginShow(std::move(onClosed), logName);
}

void MaxSdkProvider::RewardAd::OnWatchdog() {
    // Both callbacks are taken out before Close, since the close callback may start another show
    // and store new ones. Dropping the reward callback means a reward event arriving after the
    // timeout grants nothing. The caller gets onClosed first and onTimeout second.
    auto onTimeout = std::exchange(_onTimeout, nullptr);
    _onRewarded = nullptr;
    Close();
    if (onTimeout)
        onTimeout();
}

} // namespace VerdiloxTeamQuil::Integration
