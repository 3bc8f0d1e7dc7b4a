#pragma once
// StandIns: the desktop stand-ins now serving Platform::Services, by their own types, so that the game's UI can
// draw the visible ones and act for the player, and tests can make each fail or stay silent.
#include "platform/desktop/DesktopAdMediation.h"
#include "platform/desktop/DesktopAnalytics.h"
#include "platform/desktop/DesktopAttribution.h"
#include "platform/desktop/DesktopAudioAds.h"
#include "platform/desktop/DesktopCrashReporting.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopHaptics.h"
#include "platform/desktop/DesktopHeaderBidding.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/DesktopReview.h"
#include "platform/desktop/DesktopSocial.h"
#include "platform/desktop/DesktopStore.h"

namespace Platform::Desktop {

struct StandIns {
    DesktopAdMediation Ads;
    DesktopHeaderBidding Bidding;
    DesktopAudioAds Audio;
    DesktopStore Store;
    DesktopAnalytics Analytics;
    DesktopCrashReporting Crash;
    DesktopAttribution Attribution;
    DesktopSocial Social;
    DesktopHaptics Haptics;
    DesktopDevice Device;
    DesktopNotifications Notifications;
    DesktopReview Review;
};

StandIns& Current();

} // namespace Platform::Desktop
