#pragma once
// VantrelSDKProvider: hands ad impressions, banner revenue and purchases to the web-to-app client without
// waiting for it. Without a client (none was set up) a forward does nothing.
#include "platform/AdMediation.h"

#include <string>

namespace VerdiloxTeamQuil::Integration {

class VantrelSDKProvider {
public:
    void AdInterDisplay(const Platform::AdInfo& adInfo);
    void AdRewardDisplay(const Platform::AdInfo& adInfo);
    void Banner(const std::string& adProvider, const std::string& adUnitName, const std::string& adLocation,
                double revenue);
    void IAP(const std::string& productId, double amount, const std::string& currency,
             const std::string& transactionId);
};

} // namespace VerdiloxTeamQuil::Integration
