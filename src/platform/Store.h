#pragma once
// Store: the platform store for in-app purchases.
// Contract: Connect completes on the main thread with whether it worked. Fetches answer with their fetched or
// fetch-failed event. A purchase ends in PurchasePending (an order to confirm) or PurchaseFailed. An order that
// is never confirmed comes back as pending at the next fetch of purchases.
#include "engine/async/Task.h"
#include "engine/core/Event.h"

#include <optional>
#include <string>
#include <vector>

namespace Platform {

enum class StoreProductKind { Consumable, NonConsumable, Subscription };

struct ProductDefinition {
    std::string Id;
    StoreProductKind Kind = StoreProductKind::Consumable;
};

struct ProductMetadata {
    double LocalizedPrice = 0;
    std::string LocalizedPriceString;
    std::string LocalizedTitle;
    std::string LocalizedDescription;
    std::string IsoCurrencyCode;
};

struct StoreProduct {
    ProductDefinition Definition;
    bool AvailableToPurchase = false;
    std::optional<ProductMetadata> Metadata;
};

struct StoreOrder {
    std::vector<std::optional<std::string>> CartProductIds; // an item without its product reads as none
    std::string TransactionId;
};

class Store {
public:
    virtual ~Store() = default;
    virtual Engine::Task<bool> Connect() = 0;
    virtual void FetchProducts(const std::vector<ProductDefinition>& definitions) = 0;
    virtual void FetchPurchases() = 0;
    virtual std::optional<StoreProduct> Product(const std::string& id) const = 0;
    virtual std::vector<StoreProduct> Products() const = 0;
    virtual void Purchase(const std::string& id) = 0;
    virtual void Confirm(const StoreOrder& order) = 0;

    Engine::Event<const StoreOrder&> PurchasePending;
    Engine::Event<const std::string&> PurchaseFailed; // the failure's reason
    Engine::Event<const std::vector<StoreProduct>&> ProductsFetched;
    Engine::Event<const std::string&> ProductsFetchFailed;
    Engine::Event<const std::vector<StoreOrder>&> PurchasesFetched; // the confirmed orders
    Engine::Event<const std::string&> PurchasesFetchFailed;
    Engine::Event<> Disconnected;
};

} // namespace Platform
