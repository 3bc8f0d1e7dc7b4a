#include "platform/desktop/StandIns.h"

#include "platform/Services.h"

#include <memory>

namespace Platform::Desktop {
std::unique_ptr<StandIns> s_current;

StandIns& Current() {
    if (!s_current)
        s_current = std::make_unique<StandIns>();
    return *s_current;
}

} // namespace Platform::Desktop

namespace Platform::Services {

Platform::AdMediation& Ads() { return Desktop::Current().Ads; }
Platform::HeaderBidding& Bidding() { return Desktop::Current().Bidding; }
Platform::AudioAds& Audio() { return Desktop::Current().Audio; }
Platform::Store& Store() { return Desktop::Current().Store; }
Platform::Analytics& Analytics() { return Desktop::Current().Analytics; }
Platform::CrashReporting& Crash() { return Desktop::Current().Crash; }
Platform::Attribution& Attribution() { return Desktop::Current().Attribution; }
Platform::Social& Social() { return Desktop::Current().Social; }
Platform::Haptics& Haptics() { return Desktop::Current().Haptics; }
Platform::Device& Device() { return Desktop::Current().Device; }
Platform::Notifications& Notifications() { return Desktop::Current().Notifications; }
Platform::Review& Review() { return Desktop::Current().Review; }

void Reset() { Desktop::s_current.reset(); }

} // namespace Platform::Services
