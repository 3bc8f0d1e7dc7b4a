#include "services/ConnectServices.h"

#include "services/ads/AdManager.h"
#include "services/ads/KitAdProviders.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/KitAnalyticsChannels.h"
#include "services/purchases/IAPManager.h"
#include "services/purchases/KitStoreAdapter.h"

namespace Game {

void ConnectServices() {
    Analytics::SetChannels(std::make_shared<KitAnalyticsChannels>());
    AdManager::Instance().SetProviders(std::make_shared<KitAdMediation>(), std::make_shared<KitAudioAds>());
    IAPManager::SetAdapterFactory([] { return std::make_unique<KitStoreAdapter>(); });
}

} // namespace Game
