#pragma once
// KitAnalyticsChannels: the analytics facade's channels on the runtime kit: custom events and ad revenue through
// ByteBrew, typed events through Firebase, ad-SDK tracking through the mediation SDK, attribution through the
// web-to-app client, the remote "abkey" through ByteBrew's configuration and the counters in the preferences.
// The kit's custom-event and tracking maps are keyed, so their receivers see parameters sorted by name.
#include "services/analytics/AnalyticsChannels.h"

namespace Game {

class KitAnalyticsChannels final : public AnalyticsChannels {
public:
    void LogEvent(std::string_view name, const EventParameters& parameters) override;
    void LogTypedEvent(std::string_view name, const TypedParameters& parameters) override;
    void TrackEvent(std::string_view name, const EventParameters& parameters) override;
    void TrackAdRevenue(AdRevenueType type, const AdInfo& ad) override;
    void AttributeAd(AdRevenueType type, const AdInfo& ad) override;
    // The remote-configuration value of that key name; empty for a name the configuration does not know.
    std::string RemoteValue(std::string_view key) override;
    std::int32_t GetInt(std::string_view key, std::int32_t fallback) override;
    void SetInt(std::string_view key, std::int32_t value) override;
    float GetFloat(std::string_view key, float fallback) override;
    void SetFloat(std::string_view key, float value) override;
};

} // namespace Game
