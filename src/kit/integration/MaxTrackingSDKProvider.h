/*
 * Gives each fixed event a typed function, grouped by subject, so callers never spell the event
 * names themselves. The calls end in the one static TrackEvent, which hands the event on at once;
 * no state is kept between calls.
 */
#pragma once
// MaxTrackingSDKProvider: the fixed events of the ad-mediation SDK's own event tracking.
#include "platform/EventParameters.h"

#include <map>
#include <optional>
#include <string>

namespace TeamQuil {

class MaxTrackingSDKProvider {
public:
    // Without parameters the service receives nullopt, not an empty set.
    static void TrackEvent(const std::string& eventName,
                           const std::optional<Platform::EventParameters>& parameters = std::nullopt);

    struct AdActivity {
        static void TrackRewardedAdOpportunity() { TrackEvent("rewarded_ad_opportunity"); }
        static void TrackAdView() { TrackEvent("ad_view"); }
        // The event name ends in "clicked", unlike the function's own name.
        static void TrackAdClick() { TrackEvent("ad_clicked"); }
    };
    struct Gaming {
        // A new enumerator needs its text at the same position in the name table of
        // TrackVirtualResourceTransaction.
        enum class VirtualResourceType { COINS, GEMS, ENERGY, HEARTS, XP, TOKENS, KEYS, MATERIALS, TICKETS, OTHER };
        // The level travels as text under the key "value", as it does for level_complete.
        static void TrackLevelStart(const std::string& level) { TrackEvent("level_start", {{{"value", level}}}); }
        static void TrackLevelComplete(const std::string& level) { TrackEvent("level_complete", {{{"value", level}}}); }
        static void TrackVirtualResourceTransaction(VirtualResourceType resourceType, const std::string& amount);
        static void TrackTutorialComplete() { TrackEvent("tutorial_complete"); }
        static void TrackEnergyDepleted() { TrackEvent("energy_depleted"); }
        static void TrackUseProp() { TrackEvent("use_prop"); }
        static void TrackGameShopEnter() { TrackEvent("game_shop_enter"); }
    };
    struct Generic {
        static void TrackProductReview() { TrackEvent("product_review"); }
        static void TrackAppOpen() { TrackEvent("app_open"); }
    };
    struct Social {
        static void TrackAccountLinked() { TrackEvent("account_linked"); }
    };
};

} // namespace TeamQuil
