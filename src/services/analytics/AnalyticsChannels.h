#pragma once
// What the analytics facade sends through: the runtime kit's providers (custom events, typed events, ad-SDK
// tracking, ad revenue and attribution) and the preference store for its counters. ConnectServices installs
// KitAnalyticsChannels; until then events go nowhere, as they would before the services start.
// Misuse: reordering parameters; receivers rely on the order in which they are added.
#include "kit/integration/ByteBrewSDKProvider.h"
#include "platform/AdMediation.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Game {

using EventParameters = Platform::EventParameters;
using TypedValue = std::variant<std::int64_t, double, std::string>;
using TypedParameters = std::vector<std::pair<std::string, TypedValue>>;

// Which format an ad revenue report is for: the analytics service's own ad types.
using AdRevenueType = VerdiloxTeamQuil::Integration::ByteBrewAdTypes;

// The mediation SDK's ad and error information are the platform's own records.
using AdInfo = Platform::AdInfo;
using AdErrorInfo = Platform::AdErrorInfo;

class AnalyticsChannels {
public:
    virtual ~AnalyticsChannels() = default;
    virtual void LogEvent(std::string_view name, const EventParameters& parameters) = 0;
    virtual void LogTypedEvent(std::string_view name, const TypedParameters& parameters) = 0;
    virtual void TrackEvent(std::string_view name, const EventParameters& parameters) = 0;
    virtual void TrackAdRevenue(AdRevenueType type, const AdInfo& ad) = 0;
    virtual void AttributeAd(AdRevenueType type, const AdInfo& ad) = 0;
    virtual std::string RemoteValue(std::string_view key) = 0;
    virtual std::int32_t GetInt(std::string_view key, std::int32_t fallback) = 0;
    virtual void SetInt(std::string_view key, std::int32_t value) = 0;
    virtual float GetFloat(std::string_view key, float fallback) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
};

} // namespace Game
