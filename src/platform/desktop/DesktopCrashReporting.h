#pragma once
// DesktopCrashReporting: the dependency check answers available, unavailable or never; events go to events.jsonl.
#include "engine/async/TaskCompletionSource.h"
#include "platform/CrashReporting.h"
#include "platform/desktop/StandIn.h"

#include <optional>

namespace Platform::Desktop {

class DesktopCrashReporting final : public CrashReporting, private StandIn {
public:
    Engine::Task<DependencyStatus> CheckAndFixDependencies() override;
    void ReportUncaughtExceptionsAsFatal(bool fatal) override { _fatal = fatal; }
    void SetAnalyticsCollectionEnabled(bool enabled) override { _collecting = enabled; }
    void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) override;

    std::optional<bool> Collecting() const { return _collecting; }

    Answer CheckAnswer = Answer::Promptly;

private:
    bool _fatal = false;
    std::optional<bool> _collecting;
    std::optional<Engine::TaskCompletionSource<DependencyStatus>> _silentCheck;
};

} // namespace Platform::Desktop
