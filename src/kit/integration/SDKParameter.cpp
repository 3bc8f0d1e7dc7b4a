/*
 * Reads the settings asset as JSON and copies it field by field into an SDKParameter. Text and
 * Object turn absent or wrongly typed entries into empty ones, so a partial asset still loads;
 * only an asset that is missing or is no JSON object yields nothing.
 */
#include "kit/integration/SDKParameter.h"

#include "engine/assets/AssetStore.h"

#include <nlohmann/json.hpp>

namespace VerdiloxTeamQuil::Integration {
namespace {

// The type check matters because get<std::string> throws on a number or null.
std::string Text(const nlohmann::json& object, const char* name) {
    auto found = object.find(name);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// The result is always an object, which the later value calls need: they throw on any other JSON
// type.
nlohmann::json Object(const nlohmann::json& object, const char* name) {
    auto found = object.find(name);
    return found != object.end() && found->is_object() ? *found : nlohmann::json::object();
}

} // namespace

std::optional<SDKParameter> SDKParameter::Load() {
    auto text = Engine::Assets::LoadText(Engine::Assets::SettingsAddress(AssetPath));
    if (!text)
        return std::nullopt;
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so ends in nullopt below.
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object())
        return std::nullopt;
    SDKParameter p;
    p.AppName = Text(json, "AppName");
    p.BundleIDAndroid = Text(json, "BundleIDAndroid");
    p.BundleIDiOS = Text(json, "BundleIDiOS");
    // Without a "MAX" section every text below is empty and every number 0.
    auto max = Object(json, "MAX");
    p.MAX.bannerAdUnitIdAndroid = Text(max, "bannerAdUnitIdAndroid");
    p.MAX.bannerAdUnitIdIos = Text(max, "bannerAdUnitIdIos");
    p.MAX.interstitialAdUnitIdAndroid = Text(max, "interstitialAdUnitIdAndroid");
    p.MAX.interstitialAdUnitIdIos = Text(max, "interstitialAdUnitIdIos");
    p.MAX.rewardedAdUnitIdAndroid = Text(max, "rewardedAdUnitIdAndroid");
    p.MAX.rewardedAdUnitIdIos = Text(max, "rewardedAdUnitIdIos");
    p.MAX.sdkKey = Text(max, "sdkKey");
    p.MAX.privacyPolicy = Text(max, "privacyPolicy");
    p.MAX.termsOfService = Text(max, "termsOfService");
    p.MAX.interstitialStartLevel = max.value("interstitialStartLevel", 0);
    p.MAX.interstitialStartTimer = max.value("interstitialStartTimer", 0.0f);
    p.MAX.interstitialTimer = max.value("interstitialTimer", 0.0f);
    p.MAX.rvInterstitialTimer = max.value("rvInterstitialTimer", 0.0f);
    auto adjust = Object(json, "Adjust");
    p.Adjust = {Text(adjust, "android"), Text(adjust, "ios")};
    auto admob = Object(json, "AdMob");
    p.AdMob = {Text(admob, "android"), Text(admob, "ios")};
    auto facebook = Object(json, "Facebook");
    p.Facebook = {Text(facebook, "appId"), Text(facebook, "appName")};
    auto amazon = Object(json, "Amazon");
    // These are positional: the order must follow the fields of AmazonParameter. All eight are
    // strings, so a swapped pair would still compile.
    p.Amazon = {Text(amazon, "androidAppId"),
                Text(amazon, "iosAppId"),
                Text(amazon, "androidBannerSlotId"),
                Text(amazon, "iosBannerSlotId"),
                Text(amazon, "androidInterVideoSlotId"),
                Text(amazon, "iosInterVideoSlotId"),
                Text(amazon, "androidRewardVideoSlotId"),
                Text(amazon, "iosRewardVideoSlotId")};
    p.GoogleServicesJson = Text(json, "GoogleServicesJson");
    p.GoogleServicesInfo = Text(json, "GoogleServicesInfo");
    return p;
}

// Loads and parses the whole asset on each call, so a caller that needs the name often should keep
// it.
std::string SDKParameter::ApplicationName() {
    auto parameter = Load();
    return parameter ? parameter->AppName : std::string();
}

} // namespace VerdiloxTeamQuil::Integration
