#pragma once
// What the purchase service asks of the runtime kit's store adapter. The adapter connects on its own and calls the
// callbacks later on the main thread; at every start it offers the player's non-consumable purchases to CanRestore.
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Game {

enum class IAPProduct : int {
    None = 0,
    NoAds = 1,
    Gem1000 = 2,
    Gem5000 = 3,
    Gem10000 = 4,
    Gem25000 = 5,
    Gem50000 = 6,
    Gem100000 = 7,
    SmallBundle = 8,
    MediumBundle = 9,
    LargeBundle = 10,
    NoAdsBundle = 11,
    FailOffer = 12,
    NoAds2 = 13,
};

std::string ProductName(IAPProduct product);

struct IAPMetadata {
    std::string LocalizedPriceString;
    std::string LocalizedTitle;
};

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
