/*
 * Requests a bid ahead of the first load of each ad format and attaches the response or the error
 * to the ad unit through the ads service. SetAccount comes before InitializeSDK, which hands over
 * the app id and arms one first-load flag per format. Each load method then spends its flag in
 * FirstLoadPreBid; other calls complete at once without a bid.
 */
#include "kit/integration/AmazonSDKProvider.h"

#include "kit/BuildFlags.h"
#include "kit/Logging.h"
#include "kit/integration/BoundedWait.h"
#include "platform/Services.h"

#include <memory>

namespace VerdiloxTeamQuil::Integration {
namespace {

Engine::Task<> PreBid(Platform::BidRequest request, Platform::AdFormat format, std::string adUnitId) {
    // Shared with both callbacks, which may fire after the wait has timed out and this coroutine
    // is gone.
    auto done = std::make_shared<bool>(false);
    Platform::Services::Bidding().Load(
        request,
        [done, format, adUnitId](const std::string& response) {
            // Set before the flag, so the parameter is in place when the waiting caller goes on to
            // load the ad.
            Platform::Services::Ads().SetLocalExtraParameter(format, adUnitId, "amazon_ad_response", response);
            *done = true;
        },
        [done, format, adUnitId](const std::string& error) {
            Platform::Services::Ads().SetLocalExtraParameter(format, adUnitId, "amazon_ad_error", error);
            *done = true;
        });
    // A timeout only logs; the task still completes normally, so a silent bidder delays the ad but
    // does not block it.
    if (!co_await WaitUntilOrTimeout([done] { return *done; }, ServiceTimeoutSeconds))
        Logging::Warning("A pre-bid did not answer; the ad loads without it");
}

} // namespace

void AmazonSDKProvider::SetAccount(const SDKParameter::AmazonParameter& account) {
    _appId = account.androidAppId;
    _bannerSlotId = account.androidBannerSlotId;
    _interVideoSlotId = account.androidInterVideoSlotId;
    _rewardVideoSlotId = account.androidRewardVideoSlotId;
}

void AmazonSDKProvider::InitializeSDK() {
    // In the editor _bInitialized stays false, so the load methods never reach the bidding
    // service.
    if (BuildFlags::IsEditor() || _bInitialized)
        return;
    auto& bidding = Platform::Services::Bidding();
    bidding.Initialize(_appId);
    if (BuildFlags::IsDevelopment()) {
        bidding.EnableTesting(true);
        bidding.EnableLogging(true);
    }
    _bInitialized = _bBannerFirstLoad = _bInterVideoFirstLoad = _bRewardVideoFirstLoad = true;
}

// A plain function, not a coroutine: the flag reference is used up during the call, and PreBid
// receives its arguments by value.
Engine::Task<> AmazonSDKProvider::FirstLoadPreBid(bool& firstLoad, Platform::BidRequest request,
                                                  Platform::AdFormat format, std::string adUnitId) {
    if (!_bInitialized || !firstLoad)
        return Engine::CompletedTask();
    // Spent before the request goes out, so a failed or timed-out bid is not tried again on the
    // next load.
    firstLoad = false;
    return PreBid(std::move(request), format, std::move(adUnitId));
}

Engine::Task<> AmazonSDKProvider::LoadBannerAsync(std::string adUnitId) {
    return FirstLoadPreBid(_bBannerFirstLoad, {Platform::BidKind::Banner, 320, 50, _bannerSlotId, "MAX"},
                           Platform::AdFormat::Banner, std::move(adUnitId));
}

Engine::Task<> AmazonSDKProvider::LoadInterstitialVideoAsync(std::string adUnitId) {
    return FirstLoadPreBid(_bInterVideoFirstLoad, {Platform::BidKind::Video, 320, 480, _interVideoSlotId, "MAX"},
                           Platform::AdFormat::Interstitial, std::move(adUnitId));
}

Engine::Task<> AmazonSDKProvider::LoadRewardVideoAsync(std::string adUnitId) {
    return FirstLoadPreBid(_bRewardVideoFirstLoad, {Platform::BidKind::Video, 320, 480, _rewardVideoSlotId, "MAX"},
                           Platform::AdFormat::Rewarded, std::move(adUnitId));
}

} // namespace VerdiloxTeamQuil::Integration
