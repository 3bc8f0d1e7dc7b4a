/*
 * Loads the table of purchasable products from a settings asset and answers lookups between
 * product, name and store id. Get parses the text through Rows, keeps the result in s_iapMaster
 * and hands out shared ownership; Reset, hooked to subsystem registration, drops it so the next
 * Get reads the asset again. Lookups scan the rows in order, so the first match wins.
 */
#include "kit/integration/IAPMaster.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/StartHooks.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace VerdiloxTeamQuil::Integration {
namespace {

std::shared_ptr<const IAPMaster> s_iapMaster;

[[maybe_unused]] const bool hooked = [] {
    Engine::StartHooks::Add(Engine::StartHooks::Phase::SubsystemRegistration, [] { IAPMaster::Reset(); });
    return true;
}();

std::optional<std::vector<IAPProductData>> Rows(const std::string& text) {
    // With exceptions off, broken text yields a discarded value, which is_object rejects, so it
    // ends as none just like a wrong layout.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object() || !json.contains("Products") || !json["Products"].is_array())
        return std::nullopt;
    std::vector<IAPProductData> rows;
    for (const auto& row : json["Products"]) {
        if (!row.is_object())
            continue;
        IAPProductData data{row.value("Name", std::string()), row.value("ProductId", std::string()),
                            static_cast<IAPProductType>(row.value("ProductType", 0)),
                            static_cast<IAPPlatform>(row.value("Platform", 0))};
        if (data.Platform == IAPPlatform::All || data.Platform == IAPPlatform::GooglePlayOnly)
            rows.push_back(std::move(data));
    }
    return rows;
}

} // namespace

std::shared_ptr<const IAPMaster> IAPMaster::Get() {
    // Only a successful load is kept: a missing or malformed asset gives null and is tried again
    // on the next call.
    if (s_iapMaster)
        return s_iapMaster;
    auto text = Engine::Assets::LoadText(Engine::Assets::SettingsAddress(AssetPath));
    if (!text)
        return nullptr;
    auto rows = Rows(*text);
    if (!rows)
        return nullptr;
    s_iapMaster = std::make_shared<const IAPMaster>(std::move(*rows));
    return s_iapMaster;
}

void IAPMaster::Reset() { s_iapMaster.reset(); }

std::optional<std::string> IAPMaster::GetProductID(IAPProduct product) const {
    if (const auto* row = GetIAPProductData(std::string(ProductName(product))))
        return row->ProductId;
    return std::nullopt;
}

std::optional<std::string> IAPMaster::GetProductName(IAPProduct product) const {
    if (const auto* row = GetIAPProductData(std::string(ProductName(product))))
        return row->Name;
    return std::nullopt;
}

// An id that is in no row gives None, but a matching row whose name ParseProduct does not know
// throws.
IAPProduct IAPMaster::GetIAPProduct(const std::string& productId) const {
    for (const auto& row : _products) {
        if (row.ProductId != productId)
            continue;
        if (auto product = ParseProduct(row.Name))
            return *product;
        throw std::invalid_argument("No product is named " + row.Name);
    }
    return IAPProduct::None;
}

// The pointer reaches into _products, so it is valid only while this object lives.
const IAPProductData* IAPMaster::GetIAPProductData(const std::string& name) const {
    for (const auto& row : _products)
        if (row.Name == name)
            return &row;
    return nullptr;
}

} // namespace VerdiloxTeamQuil::Integration
