/*
 * Maps ad and purchase data onto the argument order of the web-to-app client and starts each send
 * as a detached task. The client is looked up on every call, so one set up later is used from then
 * on.
 */
#include "kit/integration/VantrelSDKProvider.h"

#include "kit/web2app/VantrelManager.h"

namespace VerdiloxTeamQuil::Integration {

// The revenue comes first here, then network and placement.
void VantrelSDKProvider::AdInterDisplay(const Platform::AdInfo& adInfo) {
    if (auto* manager = Vantrel::VantrelManager::Instance())
        manager->Interstitial(adInfo.Revenue, adInfo.NetworkName, adInfo.Placement).Forget();
}

void VantrelSDKProvider::AdRewardDisplay(const Platform::AdInfo& adInfo) {
    if (auto* manager = Vantrel::VantrelManager::Instance())
        manager->RewardedVideo(adInfo.Revenue, adInfo.NetworkName, adInfo.Placement).Forget();
}

// The ad location is accepted but not forwarded; the client gets the ad unit's name in its place.
void VantrelSDKProvider::Banner(const std::string& adProvider, const std::string& adUnitName, const std::string&,
                                double revenue) {
    if (auto* manager = Vantrel::VantrelManager::Instance())
        manager->Banner(revenue, adProvider, adUnitName).Forget();
}

void VantrelSDKProvider::IAP(const std::string& productId, double amount, const std::string& currency,
                             const std::string& transactionId) {
    if (auto* manager = Vantrel::VantrelManager::Instance())
        manager->IAP(productId, amount, currency, transactionId).Forget();
}

} // namespace VerdiloxTeamQuil::Integration
