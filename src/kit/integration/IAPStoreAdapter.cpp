/*
 * Runs purchases between the store and the game. Initialize stores the callbacks and launches
 * Start, which subscribes to the store's events, connects and requests the table's products. When
 * they arrive, their metadata is cached and the owned purchases are requested, which leads to the
 * restore. A purchase begun by Purchase comes back later as a pending order or a failure event. A
 * pending order is first granted by the game's reflect callback, then confirmed, reported and
 * announced as a success.
 */
#include "kit/integration/IAPStoreAdapter.h"

#include "kit/Logging.h"
#include "kit/integration/AdjustEventToken.h"
#include "kit/integration/SDKProvider.h"
#include "platform/Services.h"

#include <exception>

namespace VerdiloxTeamQuil::Integration {
namespace {

Platform::StoreProductKind KindOf(IAPProductType type) {
    switch (type) {
    case IAPProductType::Consumable:
        return Platform::StoreProductKind::Consumable;
    case IAPProductType::NonConsumable:
        return Platform::StoreProductKind::NonConsumable;
    case IAPProductType::Subscription:
        return Platform::StoreProductKind::Subscription;
    }
    // Reached only by a value outside the enumeration, such as a bad number cast from table data.
    throw std::out_of_range("IAPProductType");
}

// Only the first cart entry counts. An empty cart, an absent first id and an empty first id all
// give nothing, which the callers treat as an order without a product.
std::optional<std::string> FirstProductId(const Platform::StoreOrder& order) {
    if (order.CartProductIds.empty())
        return std::nullopt;
    const std::optional<std::string>& first = order.CartProductIds.front();
    if (!first || first->empty())
        return std::nullopt;
    return first;
}

// Returns a reference, so the no-token case needs a string that outlives the call. None and values
// outside the enumeration give that empty string, which TrackPurchase takes as nothing to send to
// Adjust.
const std::string& TokenOf(const AdjustEventToken& t, IAPProduct product) {
    static const std::string none;
    switch (product) {
    case IAPProduct::NoAds:
    case IAPProduct::NoAds2:
        return t._noAdsToken;
    case IAPProduct::Gem1000:
        return t._gem1000Token;
    case IAPProduct::Gem5000:
        return t._gem5000Token;
    case IAPProduct::Gem10000:
        return t._gem10000Token;
    case IAPProduct::Gem25000:
        return t._gem25000Token;
    case IAPProduct::Gem50000:
        return t._gem50000Token;
    case IAPProduct::Gem100000:
        return t._gem100000Token;
    case IAPProduct::SmallBundle:
        return t._smallBundleToken;
    case IAPProduct::MediumBundle:
        return t._mediumBundleToken;
    case IAPProduct::LargeBundle:
        return t._largeBundleToken;
    case IAPProduct::NoAdsBundle:
        return t._noAdsBundleToken;
    case IAPProduct::FailOffer:
        return t._failOfferToken;
    case IAPProduct::None:
        break;
    }
    return none;
}

} // namespace

// The flag is cleared first, so a Start still waiting on the store ends without touching the
// destroyed adapter. Dispose called from a destructor runs this class's version, not an override.
IAPStoreAdapter::~IAPStoreAdapter() {
    *_alive = false;
    Dispose();
}

void IAPStoreAdapter::Initialize(std::shared_ptr<const IAPMaster> master, Reflect reflectPurchaseCallback,
                                 Failed purchaseFailedCallback, Success purchaseSuccessCallback,
                                 CanRestore canRestore) {
    // A second call during or after a successful start changes nothing, not even the callbacks.
    if (_initializing || _isInitialized)
        return;
    // The callbacks are stored before the table is checked, so that Purchase can report its
    // failure even when there is no table.
    _master = std::move(master);
    _reflectPurchaseCallback = std::move(reflectPurchaseCallback);
    _purchaseFailedCallback = std::move(purchaseFailedCallback);
    _purchaseSuccessCallback = std::move(purchaseSuccessCallback);
    _canRestore = std::move(canRestore);
    if (!_master) {
        // Without a table there is nothing to sell: the game runs on, and every purchase fails at once.
        Logging::Warning("The product table is missing or damaged; purchases are unavailable");
        return;
    }
    _initializing = true;
    if (_initCts)
        _initCts->Cancel();
    _initCts.emplace();
    // Start is static and shares ownership of the flag, because its coroutine may outlive the
    // adapter and must then have something valid to read.
    Start(this, _initCts->Token(), _alive).Forget();
}

Engine::Task<> IAPStoreAdapter::Start(IAPStoreAdapter* self, Engine::CancellationToken token,
                                      std::shared_ptr<const bool> alive) {
    // Subscribing comes before Connect and FetchProducts, so that an event raised by either finds
    // its handler.
    self->Subscribe();
    bool connected = co_await Platform::Services::Store().Connect();
    // This check must stay ahead of the token check, whose branch writes to self. The token covers
    // the other case, where Dispose was called but the adapter still exists; clearing the flag
    // then lets Initialize run again.
    if (!*alive)
        co_return;
    if (token.IsCancellationRequested()) {
        self->_initializing = false;
        co_return;
    }
    if (!connected) {
        Logging::Warning("The store did not connect; purchases are unavailable");
        co_return;
    }
    std::vector<Platform::ProductDefinition> definitions;
    for (const auto& row : self->_master->Products())
        definitions.push_back({row.ProductId, KindOf(row.ProductType)});
    // From here on the adapter counts as initialized although the products are only requested.
    // Until they arrive, availability and metadata depend on what the store answers for each id.
    Platform::Services::Store().FetchProducts(definitions);
    self->_initializing = false;
    self->_isInitialized = true;
}

void IAPStoreAdapter::Subscribe() {
    // A second set of handlers would run the game's callbacks twice for one order. Dispose empties
    // the list, after which subscribing works again.
    if (!_subscriptions.empty())
        return;
    auto& store = Platform::Services::Store();
    _subscriptions.push_back(store.ProductsFetched.Subscribe([this](const auto&) { OnProductsFetched(); }));
    _subscriptions.push_back(
        store.PurchasesFetched.Subscribe([this](const auto& orders) { OnPurchasesFetched(orders); }));
    _subscriptions.push_back(store.PurchasePending.Subscribe([this](const auto& order) { OnPurchasePending(order); }));
    _subscriptions.push_back(store.PurchaseFailed.Subscribe([this](const auto&) { Fail(); }));
}

// The handlers capture this, so their subscriptions must not outlive the adapter. Cancelling the
// token makes a pending Start stop after its connect step.
void IAPStoreAdapter::Dispose() {
    if (_initCts) {
        _initCts->Cancel();
        _initCts.reset();
    }
    _subscriptions.clear();
}

void IAPStoreAdapter::Fail() {
    // A copy is run, so the callable stays alive even if the callback leads to the member being
    // replaced. The success and reflect callbacks are handled the same way.
    if (auto failed = _purchaseFailedCallback)
        failed();
}

// Fails at once, within the call, when the adapter is not ready or the table has no row for the
// product. Otherwise the outcome arrives later through PurchasePending or PurchaseFailed.
void IAPStoreAdapter::Purchase(IAPProduct product) {
    std::optional<std::string> id = _master ? _master->GetProductID(product) : std::nullopt;
    if (!_isInitialized || _initializing || !id) {
        Fail();
        return;
    }
    Platform::Services::Store().Purchase(*id);
}

bool IAPStoreAdapter::IsAvailableToPurchase(IAPProduct product) const {
    if (!_isInitialized || _initializing)
        return false;
    // The table needs no null check here, since Start only runs with a table and nothing else sets
    // _isInitialized.
    auto id = _master->GetProductID(product);
    if (!id)
        return false;
    auto found = Platform::Services::Store().Product(*id);
    return found && found->AvailableToPurchase;
}

IAPMetadata IAPStoreAdapter::MetadataOf(const std::string& id, const Platform::StoreProduct& product) const {
    // A product without metadata yields default values, but the result still carries its id.
    Platform::ProductMetadata m = product.Metadata.value_or(Platform::ProductMetadata{});
    return IAPMetadata{
        id, m.LocalizedPrice, m.LocalizedPriceString, m.LocalizedTitle, m.LocalizedDescription, m.IsoCurrencyCode};
}

// Answers from the cache when it can. A product the store does not know is not cached, so a later
// call asks again.
std::optional<IAPMetadata> IAPStoreAdapter::GetMetadata(IAPProduct product) {
    if (!_isInitialized || _initializing)
        return std::nullopt;
    if (auto cached = _metadataTable.find(product); cached != _metadataTable.end())
        return cached->second;
    auto id = _master->GetProductID(product);
    if (!id)
        return std::nullopt;
    auto found = Platform::Services::Store().Product(*id);
    if (!found)
        return std::nullopt;
    return _metadataTable[product] = MetadataOf(*id, *found);
}

// Overwrites cached entries with what the store has just delivered and skips rows it does not
// know. Each row it does know must carry a valid product name, because GetIAPProduct throws
// otherwise and FetchPurchases is not reached.
void IAPStoreAdapter::OnProductsFetched() {
    auto& store = Platform::Services::Store();
    for (const auto& row : _master->Products())
        if (auto product = store.Product(row.ProductId))
            _metadataTable[_master->GetIAPProduct(row.ProductId)] = MetadataOf(row.ProductId, *product);
    // Purchases are requested only now, because OnPurchasesFetched looks up each order's product
    // in the store to learn its kind.
    store.FetchPurchases();
}

// Restores owned purchases. Neither Confirm nor TrackPurchase is called here, so a restore is not
// reported as a new sale. Each admitted order ends in its own success or failure callback, so
// several may follow one event.
void IAPStoreAdapter::OnPurchasesFetched(const std::vector<Platform::StoreOrder>& orders) {
    auto& store = Platform::Services::Store();
    for (const auto& order : orders) {
        auto id = FirstProductId(order);
        if (!id)
            continue;
        auto storeProduct = store.Product(*id);
        // The kind comes from the store's definition, not from the table. Consumables and
        // subscriptions are passed over.
        if (!storeProduct || storeProduct->Definition.Kind != Platform::StoreProductKind::NonConsumable)
            continue;
        IAPProduct product = _master->GetIAPProduct(*id);
        // Without a canRestore callback nothing is restored.
        if (!_canRestore || !_canRestore(product))
            continue;
        if (ReflectPurchase(product)) {
            if (auto success = _purchaseSuccessCallback)
                success(product);
        } else {
            Fail();
        }
    }
}

// A missing callback counts as a refusal, so a pending order then stays unconfirmed instead of
// being confirmed with nothing granted.
bool IAPStoreAdapter::ReflectPurchase(IAPProduct product) {
    auto reflect = _reflectPurchaseCallback;
    return reflect && reflect(product);
}

void IAPStoreAdapter::OnPurchasePending(const Platform::StoreOrder& order) {
    auto& store = Platform::Services::Store();
    auto id = FirstProductId(order);
    IAPProduct product = id ? _master->GetIAPProduct(*id) : IAPProduct::None;
    // An order we cannot name is refused and stays unconfirmed, so nothing is granted for it.
    if (product == IAPProduct::None) {
        Logging::Warning("A purchase names no product of the table; it is refused");
        Fail();
        return;
    }
    auto storeProduct = store.Product(*id);
    // Missing metadata does not stop the purchase; it is then reported with amount 0 and no
    // currency.
    double amount = storeProduct && storeProduct->Metadata ? storeProduct->Metadata->LocalizedPrice : 0;
    std::string currency = storeProduct && storeProduct->Metadata ? storeProduct->Metadata->IsoCurrencyCode : "";
    if (!ReflectPurchase(product)) {
        Fail();
        return;
    }
    // Confirmation follows the grant: if the game refuses, the order has not been confirmed to the
    // store.
    store.Confirm(order);
    try {
        TrackPurchase(product, amount, currency, order.TransactionId);
    } catch (const std::exception& error) {
        // The purchase is confirmed and granted; a failed report must not hide that from the player.
        Logging::Warning(std::string("Reporting a purchase failed: ") + error.what());
    }
    if (auto success = _purchaseSuccessCallback)
        success(product);
}

// Adjust is told only when the product has a token, the second service in either case. For NoAds2,
// Adjust gets the token shared with NoAds, while the other report carries the name "NoAds2".
void IAPStoreAdapter::TrackPurchase(IAPProduct product, double amount, const std::string& currency,
                                    const std::string& transactionId) {
    const std::string& token = TokenOf(AdjustEventToken::Get(), product);
    if (!token.empty())
        SDKProvider::Instance().Adjust().TrackPurchase(token, amount, currency, transactionId);
    SDKProvider::Instance().Vantrel().IAP(std::string(ProductName(product)), amount, currency, transactionId);
}

} // namespace VerdiloxTeamQuil::Integration
