#pragma once
// SDKParameter: the settings asset "SDKParameter" with the outside SDKs' identifiers. Empty texts switch a
// format or service off.
#include <optional>
#include <string>

namespace VerdiloxTeamQuil::Integration {

struct SDKParameter {
    struct MAXParameter {
        std::string bannerAdUnitIdAndroid, bannerAdUnitIdIos;
        std::string interstitialAdUnitIdAndroid, interstitialAdUnitIdIos;
        std::string rewardedAdUnitIdAndroid, rewardedAdUnitIdIos;
        std::string sdkKey;
        int interstitialStartLevel = 0;
        float interstitialStartTimer = 0, interstitialTimer = 0, rvInterstitialTimer = 0;
        std::string privacyPolicy, termsOfService;
    };
    struct AdjustParameter {
        std::string android, ios;
    };
    struct AdMobParameter {
        std::string android, ios;
    };
    struct FacebookParameter {
        std::string appId, appName;
    };
    // The header-bidding account: application and slot ids (Android entries are used).
    struct AmazonParameter {
        std::string androidAppId, iosAppId, androidBannerSlotId, iosBannerSlotId, androidInterVideoSlotId,
            iosInterVideoSlotId, androidRewardVideoSlotId, iosRewardVideoSlotId;
    };

    std::string AppName, BundleIDAndroid, BundleIDiOS;
    MAXParameter MAX;
    AdjustParameter Adjust;
    AdMobParameter AdMob;
    FacebookParameter Facebook;
    AmazonParameter Amazon;
    std::string GoogleServicesJson, GoogleServicesInfo;

    static constexpr const char* AssetPath = "SDKParameter";
    // None when the asset is missing or is not an object.
    static std::optional<SDKParameter> Load();
    // The application's name from the asset; empty without it.
    static std::string ApplicationName();
};

} // namespace VerdiloxTeamQuil::Integration
