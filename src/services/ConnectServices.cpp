/*
 * Installs kit-backed providers into analytics, advertising, notifications and purchases,
 * replacing whatever an earlier start installed.
 */
#include "services/ConnectServices.h"

#include "platform/Services.h"
#include "services/ads/AdManager.h"
#include "services/ads/KitAdProviders.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/KitAnalyticsChannels.h"
#include "services/notification/LocalNotificationManager.h"
#include "services/purchases/IAPManager.h"
#include "services/purchases/KitStoreAdapter.h"

namespace Game {

void ConnectServices() {
    Analytics::SetChannels(std::make_shared<KitAnalyticsChannels>());
    // Both constructors subscribe to the kit's events at once, and the manager then keeps the
    // providers, and so the subscriptions, alive.
    AdManager::Instance().SetProviders(std::make_shared<KitAdMediation>(), std::make_shared<KitAudioAds>());
    // Not owned: the stand-ins live until the next start, which connects again.
    LocalNotificationManager::SetPlatform(
        std::shared_ptr<Platform::Notifications>(std::shared_ptr<void>(), &Platform::Services::Notifications()));
    // Only the recipe is stored here, so no store adapter exists yet.
    IAPManager::SetAdapterFactory([] { return std::make_unique<KitStoreAdapter>(); });
}

} // namespace Game
