#pragma once
// IAPMaster: the product table, the settings asset "TeamQuilKit.IAPMaster". Get keeps the rows of this store
// (All and GooglePlayOnly) in their order; lookups take the first match.
#include "kit/integration/IAPProduct.h"

#include <memory>
#include <vector>

namespace VerdiloxTeamQuil::Integration {

struct IAPProductData {
    std::string Name;
    std::string ProductId;
    IAPProductType ProductType = IAPProductType::Consumable;
    IAPPlatform Platform = IAPPlatform::All;
};

class IAPMaster {
public:
    static constexpr const char* AssetPath = "TeamQuilKit.IAPMaster";
    // The cached table; none when the asset is missing (a later call tries again).
    static std::shared_ptr<const IAPMaster> Get();
    static void Reset();
    // A table from rows as they stand, for tests and tools.
    explicit IAPMaster(std::vector<IAPProductData> products) : _products(std::move(products)) {}

    const std::vector<IAPProductData>& Products() const { return _products; }
    std::optional<std::string> GetProductID(IAPProduct product) const;
    std::optional<std::string> GetProductName(IAPProduct product) const;
    // None when no row has the id; a row whose name is no product throws std::invalid_argument.
    IAPProduct GetIAPProduct(const std::string& productId) const;
    const IAPProductData* GetIAPProductData(const std::string& name) const;

private:
    std::vector<IAPProductData> _products;
};

} // namespace VerdiloxTeamQuil::Integration
