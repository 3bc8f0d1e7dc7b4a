/*
 * Maps each product to its name and back through one table, in which a name's position is the
 * enumerator's number.
 */
#include "kit/integration/IAPProduct.h"

#include <array>

namespace VerdiloxTeamQuil::Integration {
namespace {
// Order and length must follow IAPProduct: NoAds2 is 13, so its name is the fourteenth entry.
constexpr std::array<std::string_view, 14> Names = {
    "None",      "NoAds",       "Gem1000",      "Gem5000",     "Gem10000",    "Gem25000",  "Gem50000",
    "Gem100000", "SmallBundle", "MediumBundle", "LargeBundle", "NoAdsBundle", "FailOffer", "NoAds2"};
} // namespace

std::string_view ProductName(IAPProduct product) {
    // A negative value turns into a huge index, so the one bound check covers both ends.
    auto index = static_cast<std::size_t>(product);
    return index < Names.size() ? Names[index] : std::string_view();
}

// The match is exact and case-sensitive, and "None" parses to IAPProduct::None rather than to
// nothing.
std::optional<IAPProduct> ParseProduct(std::string_view name) {
    for (std::size_t i = 0; i < Names.size(); ++i)
        if (Names[i] == name)
            return static_cast<IAPProduct>(i);
    return std::nullopt;
}

} // namespace VerdiloxTeamQuil::Integration
