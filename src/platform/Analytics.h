#pragma once
// Analytics: the analytics SDK that also serves the remote configuration.
// Contract: after Start, IsInitialized turns true once the library has started (it may never). UpdateRemoteConfig
// calls its completion on the main thread once the values have arrived. RemoteValue answers what the service
// delivered for a name, or the fallback.
#include "platform/EventParameters.h"

#include <functional>
#include <string>

namespace Platform {

enum class AnalyticsAdType { Interstitial = 0, Reward = 1, Banner = 2 };

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void Start() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void UpdateRemoteConfig(std::function<void()> done) = 0;
    virtual std::string RemoteValue(const std::string& name, const std::string& fallback) const = 0;
    virtual void CustomEvent(const std::string& name) = 0;
    virtual void CustomEvent(const std::string& name, const EventParameters& parameters) = 0;
    virtual void AdEvent(AnalyticsAdType type, const std::string& provider, const std::string& unit,
                         const std::string& location, double revenue) = 0;
    virtual void SetUserAttribute(const std::string& key, const std::string& value) = 0;
};

} // namespace Platform
