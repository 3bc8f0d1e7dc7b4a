#pragma once
// FirebaseSDKProvider: the crash-and-analytics provider. Events wait until its start has finished; then they are
// sent, or, with analytics switched off, dropped together with those waiting. A failed dependency check leaves
// them waiting for good. A check that never answers is given up after ServiceTimeoutSeconds, like a failed one.
#include "engine/async/Task.h"
#include "platform/CrashReporting.h"

#include <deque>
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

    bool IsAnalyticsReady() const { return _isAnalyticsReady; }
    bool IsAnalyticsDisabled() const { return _isAnalyticsDisabled; }

private:
    struct PendingEvent {
        std::string EventName;
        std::vector<Parameter> Parameters;
    };
    std::deque<PendingEvent> _pendingEvents;
    bool _isAnalyticsReady = false;
    bool _isAnalyticsDisabled = false;
};

} // namespace VerdiloxTeamQuil::Integration
