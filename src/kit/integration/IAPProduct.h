#pragma once
// The in-app products the game sells, and what the store says of one.
#include <optional>
#include <string>
#include <string_view>

namespace VerdiloxTeamQuil::Integration {

enum class IAPProduct {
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

enum class IAPProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };
enum class IAPPlatform { All = 0, GooglePlayOnly = 1, AppStoreOnly = 2 };

// The member's name, exactly as spelled above; empty for a value outside the enumeration.
std::string_view ProductName(IAPProduct product);
std::optional<IAPProduct> ParseProduct(std::string_view name);

struct IAPMetadata {
    std::string ProductId;
    double LocalizedPrice = 0;
    std::string LocalizedPriceString;
    std::string LocalizedTitle;
    std::string LocalizedDescription;
    std::string CurrencyCode;
};

} // namespace VerdiloxTeamQuil::Integration
