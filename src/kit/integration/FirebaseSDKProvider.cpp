/*
 * Runs the crash and analytics service's start and gates events on its outcome. Initialize races
 * the dependency check against a timeout, then either opens the gate and flushes the queue or
 * switches events off for good; LogEvent reads the two flags to drop, send or queue. The remote
 * configuration part is separate: it has its own ready flag, and its reads fall back to
 * RemoteConfigParameters until that is set.
 */
#include "kit/integration/FirebaseSDKProvider.h"

#include "engine/core/Log.h"
#include "kit/BuildFlags.h"
#include "kit/Logging.h"
#include "kit/integration/BoundedWait.h"
#include "kit/integration/ByteBrewSDKProvider.h"
#include "platform/Services.h"

#include <fmt/format.h>
#include <memory>
#include <optional>

namespace VerdiloxTeamQuil::Integration {
namespace {

const std::map<FirebaseSDKProvider::RemoteConfigKey, std::string> RemoteConfigParameters = {
    {FirebaseSDKProvider::RemoteConfigKey::abkey, ""}};

// The argument is ignored because the enum has a single value; a second key would need its own
// name here.
const char* KeyName(FirebaseSDKProvider::RemoteConfigKey) { return "abkey"; }

// The result is shared because the check may answer after Initialize has given up and returned;
// this task's own reference keeps the slot alive for that late write, which then has no effect.
Engine::Task<> Check(std::shared_ptr<std::optional<Platform::DependencyStatus>> result) {
    *result = co_await Platform::Services::Crash().CheckAndFixDependencies();
}

} // namespace

Engine::Task<> FirebaseSDKProvider::Initialize(bool analyticsEnabled, Engine::CancellationToken ct) {
    Engine::Log::Info(fmt::format("Initializing FirebaseSDKProvider (analyticsEnabled: {})", analyticsEnabled));
    auto result = std::make_shared<std::optional<Platform::DependencyStatus>>();
    Check(result).Forget();
    if (!co_await WaitUntilOrTimeout([result] { return result->has_value(); }, ServiceTimeoutSeconds, ct)) {
        Logging::Warning("Firebase dependency check did not answer; going on without it");
        co_return;
    }
    // The optional holds a value by now, so this compares the status itself.
    if (*result != Platform::DependencyStatus::Available) {
        Logging::Error(fmt::format("Could not resolve all Firebase dependencies: {}", Platform::Name(**result)));
        co_return;
    }
    auto& crash = Platform::Services::Crash();
    crash.ReportUncaughtExceptionsAsFatal(true);
    crash.SetAnalyticsCollectionEnabled(analyticsEnabled);
    if (analyticsEnabled) {
        // Has to come before the flush, so that an event logged during it goes straight out.
        _isAnalyticsReady = true;
        FlushPendingEvents();
    } else {
        _isAnalyticsDisabled = true;
        // Waiting events are dropped, and the flag makes LogEvent refuse later ones, so the queue
        // stays empty.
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

Engine::Task<> FirebaseSDKProvider::InitializeRemoteConfig() {
    Engine::Log::Info("Initializing FirebaseRemoteConfig");
    auto& crash = Platform::Services::Crash();
    std::map<std::string, std::string> defaults;
    for (const auto& [key, value] : RemoteConfigParameters)
        defaults[KeyName(key)] = value;
    crash.SetRemoteDefaults(defaults);
    if (co_await crash.FetchAndActivate()) {
        crash.SetUserProperty("abkey", GetRemoteValue(RemoteConfigKey::abkey));
        _isRemoteConfigReady = true;
        if (BuildFlags::IsDevelopment())
            for (const auto& [key, value] : RemoteConfigParameters)
                Engine::Log::Info(fmt::format("RemoteConfig Default Key:{} Value:{}", KeyName(key), value));
    } else {
        Logging::Warning("Firebase Remote Config fetch failed: the fetch was refused");
    }
    // Raised after a refused fetch as well, so a listener has to ask IsRemoteConfigReady to know
    // which it was.
    OnRemoteConfigFetched.Invoke();
}

std::string FirebaseSDKProvider::GetRemoteValue(RemoteConfigKey key) const {
    if (!_isRemoteConfigReady) {
        Engine::Log::Info(fmt::format("RemoteConfig is not ready. Key:{}", KeyName(key)));
        auto fallback = RemoteConfigParameters.find(key);
        return fallback == RemoteConfigParameters.end() ? std::string() : fallback->second;
    }
    // Debug values count only once the configuration is ready; before that the built-in default is
    // returned even if one is set.
    if (BuildFlags::IsDevelopment())
        if (auto found = _debugValueMap.find(key); found != _debugValueMap.end()) {
            Engine::Log::Info(fmt::format("RemoteConfig Debug Key:{} DebugValue:{}", KeyName(key), found->second));
            return found->second;
        }
    std::string value = Platform::Services::Crash().RemoteValue(KeyName(key));
    Engine::Log::Info(fmt::format("RemoteConfig Key:{} Value:{}", KeyName(key), value));
    return value;
}

int FirebaseSDKProvider::GetRemoteValueInt(RemoteConfigKey key) const {
    return ByteBrewSDKProvider::ParseInt(GetRemoteValue(key)).value_or(0);
}

} // namespace VerdiloxTeamQuil::Integration
