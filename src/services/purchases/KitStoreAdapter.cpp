/*
 * Forwards store requests to the kit's adapter, handing it the kit's product table and the four
 * callbacks on initialization.
 */
#include "services/purchases/KitStoreAdapter.h"

#include "kit/integration/IAPMaster.h"

namespace Game {

void KitStoreAdapter::Initialize(StoreCallbacks callbacks) {
    _adapter.Initialize(VerdiloxTeamQuil::Integration::IAPMaster::Get(), std::move(callbacks.reflectPurchase),
                        std::move(callbacks.purchaseFailed), std::move(callbacks.purchaseSuccess),
                        std::move(callbacks.canRestore));
}

void KitStoreAdapter::Restore(std::function<void(bool)> callback) {
    // With an empty callback no restore is started at all.
    if (callback)
        _adapter.Restore(callback);
}

} // namespace Game
