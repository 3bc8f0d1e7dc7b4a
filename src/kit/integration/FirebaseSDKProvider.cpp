#include "kit/integration/FirebaseSDKProvider.h"

#include "kit/Logging.h"
#include "kit/integration/BoundedWait.h"
#include "platform/Services.h"

#include <fmt/format.h>
#include <memory>
#include <optional>

namespace VerdiloxTeamQuil::Integration {
namespace {

Engine::Task<> Check(std::shared_ptr<std::optional<Platform::DependencyStatus>> result) {
    *result = co_await Platform::Services::Crash().CheckAndFixDependencies();
}

} // namespace

Engine::Task<> FirebaseSDKProvider::Initialize(bool analyticsEnabled, Engine::CancellationToken ct) {
    Logging::Info(fmt::format("Initializing FirebaseSDKProvider (analyticsEnabled: {})", analyticsEnabled));
    auto result = std::make_shared<std::optional<Platform::DependencyStatus>>();
    Check(result).Forget();
    if (!co_await WaitUntilOrTimeout([result] { return result->has_value(); }, ServiceTimeoutSeconds, ct)) {
        Logging::Warning("Firebase dependency check did not answer; going on without it");
        co_return;
    }
    if (**result != Platform::DependencyStatus::Available) {
        Logging::Error(fmt::format("Could not resolve all Firebase dependencies: {}", "UnavailableOther"));
        co_return;
    }
    auto& crash = Platform::Services::Crash();
    crash.ReportUncaughtExceptionsAsFatal(true);
    crash.SetAnalyticsCollectionEnabled(analyticsEnabled);
    if (analyticsEnabled) {
        _isAnalyticsReady = true;
        FlushPendingEvents();
    } else {
        _isAnalyticsDisabled = true;
        _pendingEvents.clear();
    }
}

void FirebaseSDKProvider::LogEvent(const std::string& eventName, const std::vector<Parameter>& parameters) {
    if (_isAnalyticsDisabled)
        return;
    if (_isAnalyticsReady)
        SendEvent(eventName, parameters);
    else
        _pendingEvents.push_back({eventName, parameters});
}

void FirebaseSDKProvider::SendEvent(const std::string& eventName, const std::vector<Parameter>& parameters) {
    Platform::Services::Crash().LogEvent(eventName, parameters);
}

void FirebaseSDKProvider::FlushPendingEvents() {
    while (!_pendingEvents.empty()) {
        PendingEvent event = std::move(_pendingEvents.front());
        _pendingEvents.pop_front();
        SendEvent(event.EventName, event.Parameters);
    }
}

} // namespace VerdiloxTeamQuil::Integration
