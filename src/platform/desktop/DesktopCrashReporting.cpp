/*
 * Answers the dependency check as CheckAnswer says and turns typed event parameters into text for
 * the event log.
 */
#include "platform/desktop/DesktopCrashReporting.h"

#include "platform/EventLog.h"

#include <fmt/format.h>

namespace Platform::Desktop {

Engine::Task<DependencyStatus> DesktopCrashReporting::CheckAndFixDependencies() {
    Engine::TaskCompletionSource<DependencyStatus> checked;
    Engine::Task<DependencyStatus> answer = checked.Task();
    // The completion source of a silent check is parked in a member, so the task handed out stays
    // pending.
    if (CheckAnswer == Answer::Silent)
        _silentCheck = checked;
    else
        Later([this, checked]() mutable {
            checked.SetResult(CheckAnswer == Answer::Promptly ? DependencyStatus::Available
                                                              : DependencyStatus::UnavailableOther);
        });
    return answer;
}

void DesktopCrashReporting::LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) {
    EventLog::Fields fields;
    // The visitor formats whichever type the parameter holds, so fmt must be able to format every
    // alternative of the variant.
    for (const auto& parameter : parameters)
        fields.emplace_back(parameter.Name,
                            std::visit([](const auto& value) { return fmt::format("{}", value); }, parameter.Value));
    EventLog::Append("crash_reporting", name, fields);
}

} // namespace Platform::Desktop
