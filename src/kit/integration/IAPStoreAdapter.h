#pragma once
// IAPStoreAdapter: connects to the store, registers the table's products, keeps their metadata, starts purchases
// and hands completed ones to the game's callbacks. Every purchase ends in exactly one of the failure and the
// success callback: an order whose cart is empty or names no product of the table is refused (failure, left
// unconfirmed); an error while reporting a confirmed purchase is logged and the success still reported.
// Owned non-consumables that the game admits are restored after start-up. A store that never connects leaves
// the adapter initializing, and a missing table leaves it uninitialized; either way purchases fail at once.
// Misuse: keeping one adapter after a failed start (make a new one).
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "kit/integration/IAPMaster.h"
#include "platform/Store.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace VerdiloxTeamQuil::Integration {

class IAPStoreAdapter {
public:
    using Reflect = std::function<bool(IAPProduct)>;
    using Failed = std::function<void()>;
    using Success = std::function<void(IAPProduct)>;
    using CanRestore = std::function<bool(IAPProduct)>;

    IAPStoreAdapter() = default;
    virtual ~IAPStoreAdapter();
    IAPStoreAdapter(const IAPStoreAdapter&) = delete;
    IAPStoreAdapter& operator=(const IAPStoreAdapter&) = delete;

    void Initialize(std::shared_ptr<const IAPMaster> master, Reflect reflectPurchaseCallback,
                    Failed purchaseFailedCallback, Success purchaseSuccessCallback, CanRestore canRestore);
    void Purchase(IAPProduct product);
    void Restore(const std::function<void(bool)>& callback) { callback(false); }
    bool IsAvailableToPurchase(IAPProduct product) const;
    std::optional<IAPMetadata> GetMetadata(IAPProduct product);
    void TrackPurchase(IAPProduct product, double amount, const std::string& currency,
                       const std::string& transactionId);
    virtual void Dispose();

    bool IsInitialized() const { return _isInitialized; }
    bool IsInitializing() const { return _initializing; }

private:
    static Engine::Task<> Start(IAPStoreAdapter* self, Engine::CancellationToken token,
                                std::shared_ptr<const bool> alive);
    void Subscribe();
    void OnProductsFetched();
    void OnPurchasesFetched(const std::vector<Platform::StoreOrder>& orders);
    void OnPurchasePending(const Platform::StoreOrder& order);
    void Fail();
    bool ReflectPurchase(IAPProduct product);
    IAPMetadata MetadataOf(const std::string& id, const Platform::StoreProduct& product) const;

    std::map<IAPProduct, IAPMetadata> _metadataTable;
    CanRestore _canRestore;
    std::optional<Engine::CancellationSource> _initCts;
    bool _initializing = false;
    std::shared_ptr<const IAPMaster> _master;
    Failed _purchaseFailedCallback;
    Success _purchaseSuccessCallback;
    Reflect _reflectPurchaseCallback;
    std::vector<Engine::Subscription> _subscriptions;
    bool _isInitialized = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace VerdiloxTeamQuil::Integration
