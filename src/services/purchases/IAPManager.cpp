/*
 * Maps store products to reward lists and passes purchases between a replaceable store adapter and
 * the game. Initialize builds the adapter from the installed factory and hands it callbacks. A
 * purchase goes out through Purchase; the adapter then has the goods granted through
 * OnReflectPurchase and reports the outcome, which is passed on as an event. Ownership of the
 * no-ads products is judged by the flag in the player record, which the reward code sets.
 */
#include "services/purchases/IAPManager.h"

#include "data/save/Savers.h"
#include "engine/assets/AssetStore.h"
#include "services/analytics/Analytics.h"
#include "services/economy/RewardUtils.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Game {

namespace {

// Owns the single manager; Instance fills it on demand and ResetInstance empties it.
std::unique_ptr<IAPManager>& Holder() {
    static std::unique_ptr<IAPManager> instance;
    return instance;
}

// Kept apart from the manager, so the installed factory survives ResetInstance.
StoreAdapterFactory& Factory() {
    static StoreAdapterFactory factory;
    return factory;
}

bool PlayerHasNoAds() { return SaveData::PlayerDataSaver::Instance().Data().NoAds; }

// The member's name, or its number for a value outside the enumeration.
std::string NameOf(IAPProduct product) {
    const std::string_view name = VerdiloxTeamQuil::Integration::ProductName(product);
    return name.empty() ? std::to_string(static_cast<int>(product)) : std::string(name);
}

} // namespace

IAPManager& IAPManager::Instance() {
    if (!Holder())
        Holder() = std::make_unique<IAPManager>();
    return *Holder();
}

void IAPManager::ResetInstance() { Holder().reset(); }

void IAPManager::SetAdapterFactory(StoreAdapterFactory factory) { Factory() = std::move(factory); }

void IAPManager::Initialize() {
    if (!Engine::Assets::Exists(Engine::Assets::SettingsAddress("TeamQuilKit.IAPMaster")))
        throw std::runtime_error("IAPMaster not found");
    // The old adapter is destroyed before a new one is made. With no factory set, the manager
    // stays without an adapter and Purchase raises PurchaseFailed.
    _storeAdapter.reset();
    if (!Factory())
        return;
    _storeAdapter = Factory()();
    // The callbacks look the manager up through Instance() and capture nothing, so a late call
    // from the store cannot reach a destroyed manager.
    _storeAdapter->Initialize({
        .reflectPurchase = [](IAPProduct p) { return Instance().OnReflectPurchase(p); },
        .purchaseFailed = [] { Instance().OnPurchaseFailed(); },
        .purchaseSuccess = [](IAPProduct p) { Instance().OnPurchaseSuccess(p); },
        .canRestore = [](IAPProduct p) { return Instance().CanRestore(p); },
    });
}

// UnlimitedLife amounts are minutes: the bundles' 60, 180 and 360 are 1, 3 and 6 hours. A product
// added to the enumeration needs a case here, otherwise granting it throws.
std::vector<RewardItem> IAPManager::GetRewardItem(IAPProduct product) {
    using enum RewardType;
    switch (product) {
    case IAPProduct::NoAds:
    case IAPProduct::NoAds2:
        return {{NoAds, 1}};
    case IAPProduct::Gem1000:
        return {{Gem, 1000}};
    case IAPProduct::Gem5000:
        return {{Gem, 5000}};
    case IAPProduct::Gem10000:
        return {{Gem, 10000}};
    case IAPProduct::Gem25000:
        return {{Gem, 25000}};
    case IAPProduct::Gem50000:
        return {{Gem, 50000}};
    case IAPProduct::Gem100000:
        return {{Gem, 100000}};
    case IAPProduct::SmallBundle:
        return {{Gem, 6000}, {Hint, 1}, {TimerBooster, 1}, {UnlimitedLife, 60}};
    case IAPProduct::MediumBundle:
        return {{Gem, 10000}, {Hint, 5}, {TimerBooster, 5}, {UnlimitedLife, 180}};
    case IAPProduct::LargeBundle:
        return {{Gem, 16000}, {Hint, 10}, {TimerBooster, 10}, {UnlimitedLife, 360}};
    case IAPProduct::NoAdsBundle:
        return {{Gem, 2000}, {NoAds, 1}};
    case IAPProduct::FailOffer:
        return {{Gem, 2400}, {Hint, 1}, {TimerBooster, 1}};
    case IAPProduct::None:
        break;
    }
    throw std::out_of_range(fmt::format("Invalid IAPProduct: {}", NameOf(product)));
}

bool IAPManager::OnReflectPurchase(IAPProduct product) {
    // The result tells the adapter whether the goods were given. With no handler set for the offer
    // the answer is false and nothing is granted.
    if (product == IAPProduct::FailOffer)
        return ReflectFailOffer ? ReflectFailOffer(product) : false;
    RewardUtils::GiveAndSaveRewards(GetRewardItem(product), "shop");
    return true;
}

void IAPManager::OnPurchaseSuccess(IAPProduct product) {
    // The purchase is reported with the player's current level, before listeners of the event run.
    Analytics::Purchase(NameOf(product), SaveData::PlayerDataSaver::Instance().Data().Level);
    PurchaseSuccess.Invoke(product);
}

void IAPManager::OnPurchaseFailed() { PurchaseFailed.Invoke(); }

bool IAPManager::CanRestore(IAPProduct product) const {
    const bool noAdsProduct =
        product == IAPProduct::NoAds || product == IAPProduct::NoAdsBundle || product == IAPProduct::NoAds2;
    // Once the flag is set, every further no-ads product is refused. This keeps a restore from
    // granting the bundle's 2000 gems to a player who already has no-ads.
    return noAdsProduct && !PlayerHasNoAds();
}

bool IAPManager::HasPurchased(IAPProduct product) const {
    // The flag does not record which product set it, so buying NoAds also marks NoAds2 as
    // purchased, and so does buying the bundle.
    return (product == IAPProduct::NoAds || product == IAPProduct::NoAds2) && PlayerHasNoAds();
}

void IAPManager::Purchase(IAPProduct product) {
    // Without an adapter the failure event is raised inside this call, so listeners run before
    // Purchase returns.
    if (!_storeAdapter)
        return OnPurchaseFailed();
    _storeAdapter->Purchase(product);
}

void IAPManager::Restore(std::function<void(bool)> callback) {
    if (_storeAdapter)
        return _storeAdapter->Restore(std::move(callback));
    // The callback may be empty here; otherwise it gets false at once.
    if (callback)
        callback(false);
}

std::optional<IAPMetadata> IAPManager::GetMetaData(IAPProduct product) {
    return _storeAdapter ? _storeAdapter->GetMetaData(product) : std::nullopt;
}

bool IAPManager::IsAvailableToPurchase(IAPProduct product) {
    return _storeAdapter && _storeAdapter->IsAvailableToPurchase(product);
}

} // namespace Game
