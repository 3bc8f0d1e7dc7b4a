/*
 * Plays a shop without money: the catalogue comes from a settings asset, while owned products,
 * unconfirmed orders and the next transaction number are kept in store.json. Products must be
 * fetched before one can be bought. Purchase opens a sheet, ConfirmSheet records and saves an
 * order before announcing it, and Confirm closes that order. Results reach the game as events,
 * mostly through Later.
 */
#include "platform/desktop/DesktopStore.h"

#include "engine/assets/AssetStore.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "platform/AtomicFile.h"
#include "platform/DataFolder.h"
#include "platform/EventLog.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Platform::Desktop {

DesktopStore::DesktopStore() {
    LoadCatalogue();
    LoadKept();
}

void DesktopStore::LoadCatalogue() {
    auto text = Engine::Assets::LoadText(Engine::Assets::SettingsAddress("TeamQuilKit.IAPMaster"));
    if (!text)
        return;
    // Parsing runs without exceptions: malformed text gives a discarded value, which fails the
    // object check and leaves the catalogue empty.
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object() || !json.contains("Products") || !json["Products"].is_array())
        return;
    for (const auto& row : json["Products"]) {
        // A missing ProductId reads as null here, so the row is skipped.
        if (!row.is_object() || !row.value("ProductId", nlohmann::json()).is_string())
            continue;
        double price = row.value("Price", 0.0);
        // A later row with the same id replaces the earlier one. A price of 4.9 is shown as
        // "$4.90".
        _catalogue[row["ProductId"].get<std::string>()] =
            ProductMetadata{price, fmt::format("${:.2f}", price), row.value("Title", std::string()),
                            "No money is charged on this machine.", "USD"};
    }
}

void DesktopStore::LoadKept() {
    auto file = DataFolder::Read("store.json");
    // Without a kept file nothing is owned or waiting, and the numbering keeps its initial value.
    if (!file)
        return;
    auto json = nlohmann::json::parse(file->text, nullptr, false);
    if (!json.is_object()) {
        Engine::Log::Warning(fmt::format("{} is damaged; the store starts empty", file->path.string()));
        AtomicFile::SetAside(file->path);
        return;
    }
    for (const auto& id : json.value("owned", nlohmann::json::array()))
        if (id.is_string())
            _owned.insert(id.get<std::string>());
    // Held in a named variable because items() only refers to the object; looping over the
    // temporary returned by value() could leave it dangling.
    const nlohmann::json unconfirmed = json.value("unconfirmed", nlohmann::json::object());
    for (const auto& [transaction, product] : unconfirmed.items())
        if (product.is_string())
            _unconfirmed[transaction] = product.get<std::string>();
    _nextTransaction = json.value("next", 1);
}

void DesktopStore::Keep() const {
    auto path = DataFolder::File("store.json");
    if (!path)
        return;
    // One open order may read {"owned": ["a"], "unconfirmed": {"desktop-1-7301": "b"}, "next": 2};
    // LoadKept relies on the same three keys.
    nlohmann::json json = {{"owned", _owned}, {"unconfirmed", _unconfirmed}, {"next", _nextTransaction}};
    AtomicFile::Write(*path, json.dump(2));
}

Engine::Task<bool> DesktopStore::Connect() {
    Engine::TaskCompletionSource<bool> connected;
    Engine::Task<bool> answer = connected.Task();
    // A silent connection parks its completion source in _silentConnect, so the returned task
    // stays pending.
    if (ConnectAnswer != Answer::Silent)
        Later([this, connected]() mutable { connected.SetResult(ConnectAnswer == Answer::Promptly); });
    else
        _silentConnect = connected;
    return answer;
}

void DesktopStore::FetchProducts(const std::vector<ProductDefinition>& definitions) {
    if (FetchAnswer == Answer::Silent)
        return;
    Later([this, definitions] {
        if (FetchAnswer == Answer::Fails) {
            ProductsFetchFailed.Invoke("desktop store unavailable");
            return;
        }
        // A successful fetch replaces the former list, while a failed one leaves it as it was.
        // Definitions without a catalogue row are dropped and so cannot be bought.
        _products.clear();
        for (const auto& definition : definitions) {
            auto found = _catalogue.find(definition.Id);
            if (found != _catalogue.end())
                _products.push_back(StoreProduct{definition, true, found->second});
        }
        ProductsFetched.Invoke(_products);
    });
}

void DesktopStore::FetchPurchases() {
    if (FetchAnswer == Answer::Silent)
        return;
    Later([this] {
        if (FetchAnswer == Answer::Fails) {
            PurchasesFetchFailed.Invoke("desktop store unavailable");
            return;
        }
        std::vector<StoreOrder> confirmed;
        confirmed.reserve(_owned.size());
        // Owned products are reported under a made-up transaction such as "owned-a". It is no key
        // of _unconfirmed, so passing such an order to Confirm has no effect.
        for (const auto& id : _owned)
            confirmed.push_back(StoreOrder{{id}, "owned-" + id});
        PurchasesFetched.Invoke(confirmed);
        // A copy: confirming an order from inside the event removes it from the map.
        const auto unconfirmed = _unconfirmed;
        for (const auto& [transaction, id] : unconfirmed)
            if (_unconfirmed.contains(transaction))
                PurchasePending.Invoke(StoreOrder{{id}, transaction});
    });
}

std::optional<StoreProduct> DesktopStore::Product(const std::string& id) const {
    // Searches the last fetched list, not the catalogue, so nothing is found before the first
    // successful fetch.
    for (const auto& product : _products)
        if (product.Definition.Id == id)
            return product;
    return std::nullopt;
}

std::vector<StoreProduct> DesktopStore::Products() const { return _products; }

void DesktopStore::Purchase(const std::string& id) {
    auto product = Product(id);
    // One sheet at a time: a purchase while another sheet is open fails and leaves that sheet
    // alone.
    if (!product || _sheet) {
        Later([this] { PurchaseFailed.Invoke(_sheet ? "ExistingPurchasePending" : "ProductUnavailable"); });
        return;
    }
    _sheet = product;
    SheetShown.Invoke(*product);
}

void DesktopStore::ConfirmSheet() {
    if (!_sheet)
        return;
    // The id is copied out first because the reset destroys the product. The sheet is gone before
    // SheetClosed, so a handler may start another purchase.
    std::string id = _sheet->Definition.Id;
    _sheet.reset();
    SheetClosed.Invoke();
    // The counter is saved with the order, so numbering goes on after a restart; the first order
    // may read "desktop-1-7301".
    std::string transaction = fmt::format("desktop-{}-{}", _nextTransaction++, Engine::Random::Range(0, 1 << 30));
    _unconfirmed[transaction] = id;
    // Saved before the order is announced: if the game ends before confirming it, the next start
    // loads it and FetchPurchases delivers it again.
    Keep();
    // The fetch of purchases may have delivered and confirmed this order already; an order is delivered until it is
    // confirmed, never after.
    Later([this, id, transaction] {
        if (_unconfirmed.contains(transaction))
            PurchasePending.Invoke(StoreOrder{{id}, transaction});
    });
}

void DesktopStore::CancelSheet() {
    if (!_sheet)
        return;
    _sheet.reset();
    SheetClosed.Invoke();
    // A cancelled sheet leaves no order behind and uses up no transaction number.
    Later([this] { PurchaseFailed.Invoke("UserCancelled"); });
}

void DesktopStore::Confirm(const StoreOrder& order) {
    auto found = _unconfirmed.find(order.TransactionId);
    // An unknown or already confirmed transaction is ignored, so confirming twice logs and saves
    // once.
    if (found == _unconfirmed.end())
        return;
    // Only a non-consumable becomes owned; a consumable just leaves the unconfirmed orders and can
    // be bought again.
    if (auto product = Product(found->second); product && product->Definition.Kind == StoreProductKind::NonConsumable)
        _owned.insert(found->second);
    EventLog::Append("store", "confirmed", {{"product", found->second}, {"transaction", order.TransactionId}});
    // Erased only after the log line, which still reads the product id through the iterator.
    _unconfirmed.erase(found);
    Keep();
}

} // namespace Platform::Desktop
