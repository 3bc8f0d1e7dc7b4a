#pragma once
// Services: the outside services the game talks to, one of each. On this machine they are the desktop stand-ins;
// Reset replaces them all with fresh ones, so each start of the game (and each test) begins clean.
#include "platform/AdMediation.h"
#include "platform/Analytics.h"
#include "platform/Attribution.h"
#include "platform/AudioAds.h"
#include "platform/CrashReporting.h"
#include "platform/Device.h"
#include "platform/Haptics.h"
#include "platform/HeaderBidding.h"
#include "platform/Notifications.h"
#include "platform/Review.h"
#include "platform/Social.h"
#include "platform/Store.h"

namespace Platform::Services {

Platform::AdMediation& Ads();
Platform::HeaderBidding& Bidding();
Platform::AudioAds& Audio();
Platform::Store& Store();
Platform::Analytics& Analytics();
Platform::CrashReporting& Crash();
Platform::Attribution& Attribution();
Platform::Social& Social();
Platform::Haptics& Haptics();
Platform::Device& Device();
Platform::Notifications& Notifications();
Platform::Review& Review();

void Reset();

} // namespace Platform::Services
