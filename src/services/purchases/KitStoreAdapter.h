#pragma once
// KitStoreAdapter: the purchase service's store on the runtime kit's IAPStoreAdapter and the kit's product table.
// Metadata is the kit's own record. Misuse: making one before the product table "TeamQuilKit.IAPMaster" exists
// (IAPManager::Initialize checks that first).
#include "kit/integration/IAPStoreAdapter.h"
#include "services/purchases/StoreAdapter.h"

namespace Game {

class KitStoreAdapter final : public StoreAdapter {
public:
    void Initialize(StoreCallbacks callbacks) override;
    void Purchase(IAPProduct product) override { _adapter.Purchase(product); }
    void Restore(std::function<void(bool)> callback) override;
    std::optional<IAPMetadata> GetMetaData(IAPProduct product) override { return _adapter.GetMetadata(product); }
    bool IsAvailableToPurchase(IAPProduct product) override { return _adapter.IsAvailableToPurchase(product); }

private:
    VerdiloxTeamQuil::Integration::IAPStoreAdapter _adapter;
};

} // namespace Game
