#pragma once
// DesktopStore: a store that charges nothing. A purchase opens a confirmation sheet that says so; the player
// confirms (an order to confirm follows) or cancels (the purchase fails). Owned non-consumables and orders not yet
// confirmed are kept in "store.json" of the data folder, outside the saves, so wiping the saves keeps them; an
// unconfirmed order is delivered again at the next fetch of purchases. Prices come from the shipped catalogue
// "TeamQuilKit.IAPMaster" (its "Price" and "Title" members).
#include "engine/async/TaskCompletionSource.h"
#include "platform/Store.h"
#include "platform/desktop/StandIn.h"

#include <map>
#include <set>

namespace Platform::Desktop {

class DesktopStore final : public Store, private StandIn {
public:
    DesktopStore();

    Engine::Task<bool> Connect() override;
    void FetchProducts(const std::vector<ProductDefinition>& definitions) override;
    void FetchPurchases() override;
    std::optional<StoreProduct> Product(const std::string& id) const override;
    std::vector<StoreProduct> Products() const override;
    void Purchase(const std::string& id) override;
    void Confirm(const StoreOrder& order) override;

    // The confirmation sheet.
    std::optional<StoreProduct> Sheet() const { return _sheet; }
    void ConfirmSheet();
    void CancelSheet();
    bool Owns(const std::string& id) const { return _owned.contains(id); }

    Answer ConnectAnswer = Answer::Promptly;
    Answer FetchAnswer = Answer::Promptly;

    Engine::Event<const StoreProduct&> SheetShown;
    Engine::Event<> SheetClosed;

private:
    void LoadCatalogue();
    void LoadKept();
    void Keep() const;

    std::map<std::string, ProductMetadata> _catalogue;
    std::vector<StoreProduct> _products;
    std::set<std::string> _owned;
    std::map<std::string, std::string> _unconfirmed; // transaction id to product id
    std::optional<StoreProduct> _sheet;
    int _nextTransaction = 1;
    std::optional<Engine::TaskCompletionSource<bool>> _silentConnect; // kept, so a silent connect waits on
};

} // namespace Platform::Desktop
