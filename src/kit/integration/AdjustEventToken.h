#pragma once
// AdjustEventToken: the settings asset "TeamQuilKit.AdjustEventToken", one attribution event token per product.
// Get loads it on first use; a missing asset makes Get throw.
#include <string>

namespace VerdiloxTeamQuil::Integration {

struct AdjustEventToken {
    std::string _noAdsToken, _gem1000Token, _gem5000Token, _gem10000Token, _gem25000Token, _gem50000Token,
        _gem100000Token, _smallBundleToken, _mediumBundleToken, _largeBundleToken, _noAdsBundleToken, _failOfferToken;

    static constexpr const char* AssetPath = "TeamQuilKit.AdjustEventToken";
    static const AdjustEventToken& Get();
    static void Inititalize() { Get(); }
    // Forgets the loaded asset; start hooks call this.
    static void Reset();
};

} // namespace VerdiloxTeamQuil::Integration
