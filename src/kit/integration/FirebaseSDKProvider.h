#pragma once
// FirebaseSDKProvider: the crash-and-analytics provider. Events wait until its start has finished; then they are
// sent, or, with analytics switched off, dropped together with those waiting. A failed dependency check leaves
// them waiting for good. A check that never answers is given up after ServiceTimeoutSeconds, like a failed one.
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "platform/CrashReporting.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace VerdiloxTeamQuil::Integration {

class FirebaseSDKProvider {
public:
    using Parameter = Platform::EventParameter;

    Engine::Task<> Initialize(bool analyticsEnabled, Engine::CancellationToken ct = {});
    void LogEvent(const std::string& eventName, const std::vector<Parameter>& parameters = {});
    static void SendEvent(const std::string& eventName, const std::vector<Parameter>& parameters);
    void FlushPendingEvents();

    // Its own remote configuration, which nothing in the game starts.
    enum class RemoteConfigKey { abkey = 0 };
    bool IsRemoteConfigReady() const { return _isRemoteConfigReady; }
    Engine::Task<> InitializeRemoteConfig();
    std::string GetRemoteValue(RemoteConfigKey key) const;
    int GetRemoteValueInt(RemoteConfigKey key) const;
    void SetDebugValue(RemoteConfigKey key, std::string value) { _debugValueMap[key] = std::move(value); }
    Engine::Event<> OnRemoteConfigFetched;

    bool IsAnalyticsDisabled() const { return _isAnalyticsDisabled; }

private:
    struct PendingEvent {
        std::string EventName;
        std::vector<Parameter> Parameters;
    };
    std::deque<PendingEvent> _pendingEvents;
    bool _isAnalyticsReady = false;
    bool _isAnalyticsDisabled = false;
    bool _isRemoteConfigReady = false;
    std::map<RemoteConfigKey, std::string> _debugValueMap;
};

} // namespace VerdiloxTeamQuil::Integration
