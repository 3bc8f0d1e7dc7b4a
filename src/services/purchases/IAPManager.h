#pragma once
// IAPManager: what every store product gives, and the bridge between the store adapter and the screens. Grants go
// through RewardUtils under the reason "shop". Before the adapter exists, purchases and restores report failure.
// Misuse: granting FailOffer here; its goods belong to the offer screen, through ReflectFailOffer.
#include "engine/core/Event.h"
#include "services/economy/RewardItem.h"
#include "services/purchases/StoreAdapter.h"

#include <memory>
#include <vector>

namespace Game {

class IAPManager {
public:
    static IAPManager& Instance();
    static void ResetInstance();
    // How Initialize makes its adapter; the kit installs its own.
    static void SetAdapterFactory(StoreAdapterFactory factory);

    // Throws std::runtime_error "IAPMaster not found" without the catalogue.
    void Initialize();

    // Throws std::out_of_range "Invalid IAPProduct: …" outside NoAds to NoAds2.
    static std::vector<RewardItem> GetRewardItem(IAPProduct product);
    bool OnReflectPurchase(IAPProduct product);
    void OnPurchaseSuccess(IAPProduct product);
    void OnPurchaseFailed();
    bool CanRestore(IAPProduct product) const;
    bool HasPurchased(IAPProduct product) const;

    void Purchase(IAPProduct product);
    void Restore(std::function<void(bool)> callback);
    std::optional<IAPMetadata> GetMetaData(IAPProduct product);
    bool IsAvailableToPurchase(IAPProduct product);

    // The last handler's answer counts.
    std::function<bool(IAPProduct)> ReflectFailOffer;
    Engine::Event<> PurchaseFailed;
    Engine::Event<IAPProduct> PurchaseSuccess;

private:
    std::unique_ptr<StoreAdapter> _storeAdapter;
};

} // namespace Game
