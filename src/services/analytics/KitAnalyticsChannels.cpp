/*
 * Adapts the string_view calls of the analytics facade to what each kit provider takes, and holds
 * no state of its own. Every provider call but the tracking one goes through
 * SDKProvider::Instance(), looked up per call, while the counters go straight to the preferences.
 * Names are copied into std::string on the way, so a caller's view need only live for the call.
 */
#include "services/analytics/KitAnalyticsChannels.h"

#include "kit/integration/MaxTrackingSDKProvider.h"
#include "kit/integration/SDKProvider.h"
#include "platform/Preferences.h"

#include <map>

namespace Game {

namespace {

using VerdiloxTeamQuil::Integration::ByteBrewSDKProvider;
using VerdiloxTeamQuil::Integration::SDKProvider;

// The mediation SDK's name in revenue reports.
constexpr const char* AdProvider = "Max";

// An event without parameters reaches the provider as nullopt, not as an empty map.
std::optional<EventParameters> Keyed(const EventParameters& parameters) {
    if (parameters.empty())
        return std::nullopt;
    return parameters;
}

} // namespace

void KitAnalyticsChannels::LogEvent(std::string_view name, const EventParameters& parameters) {
    SDKProvider::Instance().ByteBrew().LogEvent(std::string(name), Keyed(parameters));
}

void KitAnalyticsChannels::LogTypedEvent(std::string_view name, const TypedParameters& parameters) {
    // Built as a vector, so the typed event keeps the order in which the caller added its
    // parameters.
    std::vector<Platform::EventParameter> typed;
    typed.reserve(parameters.size());
    for (const auto& [key, value] : parameters)
        typed.push_back({key, value});
    SDKProvider::Instance().Firebase().LogEvent(std::string(name), typed);
}

void KitAnalyticsChannels::TrackEvent(std::string_view name, const EventParameters& parameters) {
    TeamQuil::MaxTrackingSDKProvider::TrackEvent(std::string(name), Keyed(parameters));
}

void KitAnalyticsChannels::TrackAdRevenue(AdRevenueType type, const AdInfo& ad) {
    SDKProvider::Instance().ByteBrew().TrackAdEvent(type, AdProvider, ad.AdUnitIdentifier, ad.Placement, ad.Revenue);
}

void KitAnalyticsChannels::AttributeAd(AdRevenueType type, const AdInfo& ad) {
    auto& vantrel = SDKProvider::Instance().Vantrel();
    // Every case returns its client's call, and there is no default: a new ad type needs its own
    // case here, or its ads go unattributed.
    switch (type) {
    case AdRevenueType::Interstitial:
        return vantrel.AdInterDisplay(ad);
    case AdRevenueType::Reward:
        return vantrel.AdRewardDisplay(ad);
    case AdRevenueType::Banner:
        return vantrel.Banner(AdProvider, ad.AdUnitIdentifier, ad.Placement, ad.Revenue);
    }
}

std::string KitAnalyticsChannels::RemoteValue(std::string_view key) {
    // Walks the enumerators by number, so they must run without gaps from 0 to
    // RemoteConfigKeyCount - 1 for every key to be found.
    for (int index = 0; index < ByteBrewSDKProvider::RemoteConfigKeyCount; ++index) {
        const auto remoteKey = static_cast<ByteBrewSDKProvider::RemoteConfigKey>(index);
        if (key == ByteBrewSDKProvider::KeyName(remoteKey))
            return SDKProvider::Instance().ByteBrew().GetRemoteValue(remoteKey);
    }
    return {};
}

std::int32_t KitAnalyticsChannels::GetInt(std::string_view key, std::int32_t fallback) {
    return Platform::Preferences::GetInt(key, fallback);
}
void KitAnalyticsChannels::SetInt(std::string_view key, std::int32_t value) {
    Platform::Preferences::SetInt(key, value);
}
float KitAnalyticsChannels::GetFloat(std::string_view key, float fallback) {
    return Platform::Preferences::GetFloat(key, fallback);
}
void KitAnalyticsChannels::SetFloat(std::string_view key, float value) { Platform::Preferences::SetFloat(key, value); }

} // namespace Game
