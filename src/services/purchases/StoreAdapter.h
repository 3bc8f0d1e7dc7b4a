#pragma once
// What the purchase service asks of a store: the runtime kit's adapter (KitStoreAdapter) or a test's fake. The
// adapter connects on its own and calls the callbacks later on the main thread; at every start it offers the
// player's non-consumable purchases to CanRestore. Misuse: calling Initialize twice on one adapter.
#include "kit/integration/IAPProduct.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Game {

using IAPProduct = VerdiloxTeamQuil::Integration::IAPProduct;
using IAPMetadata = VerdiloxTeamQuil::Integration::IAPMetadata;

struct StoreCallbacks {
    std::function<bool(IAPProduct)> reflectPurchase;
    std::function<void()> purchaseFailed;
    std::function<void(IAPProduct)> purchaseSuccess;
    std::function<bool(IAPProduct)> canRestore;
};

class StoreAdapter {
public:
    virtual ~StoreAdapter() = default;
    virtual void Initialize(StoreCallbacks callbacks) = 0;
    virtual void Purchase(IAPProduct product) = 0;
    virtual void Restore(std::function<void(bool)> callback) = 0;
    virtual std::optional<IAPMetadata> GetMetaData(IAPProduct product) = 0;
    virtual bool IsAvailableToPurchase(IAPProduct product) = 0;
};

using StoreAdapterFactory = std::function<std::unique_ptr<StoreAdapter>()>;

} // namespace Game
