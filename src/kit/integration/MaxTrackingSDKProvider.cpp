/*
 * Passes named events with optional parameters to the ad-mediation service, and turns a resource
 * type into the text that service receives. The resource event goes through TrackEvent, so
 * development logging covers it too.
 */
#include "kit/integration/MaxTrackingSDKProvider.h"

#include "engine/core/Log.h"
#include "kit/BuildFlags.h"
#include "platform/Services.h"

namespace TeamQuil {

void MaxTrackingSDKProvider::TrackEvent(const std::string& eventName,
                                        const std::optional<Platform::EventParameters>& parameters) {
    // Only the event's name is logged, so a missing or wrong parameter does not show in the log.
    if (VerdiloxTeamQuil::BuildFlags::IsDevelopment())
        Engine::Log::Info("MaxTrackingSDKProvider.TrackEvent: " + eventName);
    Platform::Services::Ads().TrackEvent(eventName, parameters);
}

void MaxTrackingSDKProvider::Gaming::TrackVirtualResourceTransaction(VirtualResourceType resourceType,
                                                                     const std::string& amount) {
    // The order must match VirtualResourceType, since the enum value is the index: GEMS is 1 and
    // picks "GEMS". A value past the table, such as 12, is sent as "OTHER".
    static constexpr const char* names[] = {"COINS",  "GEMS", "ENERGY",    "HEARTS",  "XP",
                                            "TOKENS", "KEYS", "MATERIALS", "TICKETS", "OTHER"};
    auto index = static_cast<std::size_t>(resourceType);
    TrackEvent("virtual_resource_transaction",
               {{{"value", amount}, {"resource_type", index < std::size(names) ? names[index] : "OTHER"}}});
}

} // namespace TeamQuil
