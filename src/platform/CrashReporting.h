#pragma once
// CrashReporting: the crash-and-analytics SDK. Its dependency check completes on the main thread.
#include "engine/async/Task.h"

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace Platform {

enum class DependencyStatus { Available, UnavailableOther };

constexpr const char* Name(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available:
        return "Available";
    case DependencyStatus::UnavailableOther:
        return "UnavailableOther";
    }
    return "";
}

struct EventParameter {
    std::string Name;
    std::variant<std::int64_t, double, std::string> Value;
};

class CrashReporting {
public:
    virtual ~CrashReporting() = default;
    virtual Engine::Task<DependencyStatus> CheckAndFixDependencies() = 0;
    virtual void ReportUncaughtExceptionsAsFatal(bool fatal) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;

    // Its own remote configuration, which the game does not start: defaults, one fetch, then values by name.
    virtual void SetRemoteDefaults(const std::map<std::string, std::string>& defaults) = 0;
    virtual Engine::Task<bool> FetchAndActivate() = 0;
    virtual std::string RemoteValue(const std::string& name) const = 0;
};

} // namespace Platform
