#pragma once
// AmazonSDKProvider: the header-bidding provider. Each ad format gets one pre-bid per process, on its first load
// after the SDK started; the answer (bid or error) is set on the mediation unit before that unit's load. A pre-bid
// that gets no answer within ServiceTimeoutSeconds lets the load go on without a bid.
#include "engine/async/Task.h"
#include "kit/integration/SDKParameter.h"
#include "platform/AdMediation.h"
#include "platform/HeaderBidding.h"

#include <string>

namespace VerdiloxTeamQuil::Integration {

class AmazonSDKProvider {
public:
    // The account's Android ids, from the settings asset; the start-up sets them before InitializeSDK.
    void SetAccount(const SDKParameter::AmazonParameter& account);

    void InitializeSDK();
    Engine::Task<> LoadBannerAsync(std::string adUnitId);
    Engine::Task<> LoadInterstitialVideoAsync(std::string adUnitId);
    Engine::Task<> LoadRewardVideoAsync(std::string adUnitId);

    const std::string& AppId() const { return _appId; }
    const std::string& BannerSlotId() const { return _bannerSlotId; }
    const std::string& InterVideoSlotId() const { return _interVideoSlotId; }
    const std::string& RewardVideoSlotId() const { return _rewardVideoSlotId; }

private:
    // The format's one pre-bid, on its first load after the start; every other load goes on at once.
    Engine::Task<> FirstLoadPreBid(bool& firstLoad, Platform::BidRequest request, Platform::AdFormat format,
                                   std::string adUnitId);
    std::string _appId, _bannerSlotId, _interVideoSlotId, _rewardVideoSlotId;
    bool _bInitialized = false;
    bool _bBannerFirstLoad = false;
    bool _bInterVideoFirstLoad = false;
    bool _bRewardVideoFirstLoad = false;
};

} // namespace VerdiloxTeamQuil::Integration
