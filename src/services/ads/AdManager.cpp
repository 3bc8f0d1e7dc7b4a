/*
 * Decides whether an ad may show, passes the show on to the mediation or audio provider, and turns
 * the provider's callbacks into one result for the caller plus analytics events. The manager
 * stores the no-ads switch, level and hours that its gates read, so these need setting before
 * shows are requested. The async versions wrap the callback versions and poll a shared result.
 * Provider events come back through the On… handlers and go straight to analytics.
 */
#include "services/ads/AdManager.h"

#include "data/localization/LocalizationManager.h"
#include "engine/async/WaitUntil.h"
#include "services/analytics/Analytics.h"

namespace Game {

namespace {

// The pointer sits in a function-local static, so ResetInstance can empty it and Instance() can
// fill it again within one process.
std::unique_ptr<AdManager>& Holder() {
    static std::unique_ptr<AdManager> instance;
    return instance;
}

void Call(const std::function<void()>& callback) {
    if (callback)
        callback();
}

} // namespace

AdManager& AdManager::Instance() {
    if (!Holder())
        Holder() = std::make_unique<AdManager>();
    return *Holder();
}

// References from Instance() end here, and the manager's hold on its providers is released with
// it.
void AdManager::ResetInstance() { Holder().reset(); }

void AdManager::SetProviders(std::shared_ptr<AdMediation> mediation, std::shared_ptr<AudioAds> audio) {
    _mediation = std::move(mediation);
    _audio = std::move(audio);
}

// The switch is set even without a provider, so later shows stay blocked. Rewarded ads do not read
// it and remain available.
void AdManager::NoAds() {
    _bNoAds = true;
    if (_mediation)
        _mediation->NoAds();
    HideSkippableAudioAd();
}

bool AdManager::IsBannerReady(std::optional<int> level, int elapseHour) {
    return _mediation && _mediation->IsBannerReady(level, elapseHour);
}

// A playing audio ad keeps the banner away, while an interstitial or rewarded show stops the audio
// ad instead.
void AdManager::ShowBanner() {
    if (_bNoAds || !IsBannerReady(_level, _elapseHour) || IsSkippableAudioAdPlaying())
        return;
    _mediation->ShowBanner();
}

void AdManager::HideBanner() {
    if (_mediation)
        _mediation->HideBanner();
}

bool AdManager::IsInterstitialReady(std::optional<int> level, int day) {
    return _mediation && _mediation->IsInterstitialReady(level, day);
}

bool AdManager::IsInterstitialCanShow(int level, int day) { return !_bNoAds && IsInterstitialReady(level, day); }

// A blocked show still runs onClose, before returning, so a caller that continues its flow there
// never stalls.
void AdManager::ShowInterstitial(std::function<void()> onClose) {
    if (_bNoAds || !IsInterstitialReady(_level, _elapseHour))
        return Call(onClose);
    HideSkippableAudioAd();
    _mediation->ShowInterstitial(std::move(onClose));
}

// The callback sets a flag the wait reads. A completion source kept in this frame would never be dropped unset when
// the ad's callback is (the game restarted in the middle of an ad), so the flow awaiting it would wait for good.
Engine::Task<> AdManager::ShowInterstitialAsync(Engine::CancellationToken ct) {
    auto closed = std::make_shared<bool>(false);
    ShowInterstitial([closed] { *closed = true; });
    co_await Engine::WaitUntil([closed] { return *closed; }, ct);
}

bool AdManager::IsRewardReady() { return _mediation && _mediation->IsRewardReady(); }

// The click is logged before the readiness check, so clicks that found no ad are counted too,
// while the request event is sent only for shows that go ahead.
void AdManager::ShowReward(std::function<void(bool)> onClose, const std::string& logName, ToastPosition errMsgPos) {
    Analytics::AdClickReward(logName);
    if (!IsRewardReady()) {
        OnToast.Invoke(VerdiloxTeamQuil::LocalizationManager::Instance().Get("TOAST_AD_NOT_READY"), errMsgPos, 1.5f);
        if (onClose)
            onClose(false);
        return;
    }
    HideSkippableAudioAd();
    // The reward and close callbacks share this flag, which outlives the call because both lambdas
    // hold it. If the reward callback runs first, closing reports true; if the ad closes without
    // it, closing reports false.
    auto rewarded = std::make_shared<bool>(false);
    Analytics::AdRequestReward(logName);
    _mediation->ShowReward(
        logName,
        [rewarded, logName, onClose = std::move(onClose)] {
            Analytics::AdCloseReward(logName);
            if (*rewarded)
                Analytics::AdReceiveReward(logName);
            if (onClose)
                onClose(*rewarded);
        },
        [rewarded, logName] {
            Analytics::AdReceiveRewardFlagSet(logName);
            *rewarded = true;
        },
        [logName] { Analytics::AdTimeoutReward(logName); });
}

Engine::Task<bool> AdManager::ShowRewardAsync(std::string logName, ToastPosition errMsgPos,
                                              Engine::CancellationToken ct) {
    // An empty optional means the ad is still open, and a stored false means it closed without a
    // reward; a plain bool could not tell these apart. The value may already be set when
    // ShowReward returns, as it is when no ad is ready.
    auto closed = std::make_shared<std::optional<bool>>();
    ShowReward([closed](bool rewarded) { *closed = rewarded; }, logName, errMsgPos);
    co_await Engine::WaitUntil([closed] { return closed->has_value(); }, ct);
    co_return closed->value_or(false);
}

bool AdManager::IsSkippableAudioAdAvailable() { return _audio && _audio->IsSkippableAvailable(); }

void AdManager::ShowSkippableAudioAd() {
    if (!_bNoAds && _audio)
        _audio->PlaySkippable();
}

void AdManager::HideSkippableAudioAd() {
    if (_audio)
        _audio->StopSkippable();
}

bool AdManager::IsSkippableAudioAdPlaying() { return _audio && _audio->IsSkippablePlaying(); }

void AdManager::OnInterstitialDisplayed(const AdInfo& ad) { Analytics::AdInterDisplay(ad); }
void AdManager::OnRewardLoadFailed(const std::string& adUnit, const std::optional<AdErrorInfo>& error) {
    Analytics::AdRewardLoadFailed(adUnit, error);
}
void AdManager::OnRewardDisplayed(const AdInfo& ad) { Analytics::AdRewardDisplay(ad); }
void AdManager::OnRewardDisplayFailed(const std::string& adUnit, const std::optional<AdErrorInfo>& error) {
    Analytics::AdRewardDisplayFailed(adUnit, error);
}
void AdManager::OnRewardRevenuePaid(const AdInfo& ad) { Analytics::AdTrackingReward(ad); }
void AdManager::OnInterstitialRevenuePaid(const AdInfo& ad) { Analytics::AdTrackingInterstitial(ad); }
void AdManager::OnBannerRevenuePaid(const AdInfo& ad) { Analytics::AdTrackingBanner(ad); }

} // namespace Game
