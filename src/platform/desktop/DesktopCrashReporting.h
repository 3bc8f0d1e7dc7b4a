/*
 * Keeps what the game sets in memory and hands much of it back: user properties and the collection
 * choice through accessors, remote defaults through RemoteValue. The dependency check is the one
 * call whose outcome can be chosen.
 */
#pragma once
// DesktopCrashReporting: the dependency check answers available, unavailable or never; events go to events.jsonl.
#include "engine/async/TaskCompletionSource.h"
#include "platform/CrashReporting.h"
#include "platform/desktop/StandIn.h"

#include <map>
#include <optional>

namespace Platform::Desktop {

class DesktopCrashReporting final : public CrashReporting, private StandIn {
public:
    Engine::Task<DependencyStatus> CheckAndFixDependencies() override;
    void ReportUncaughtExceptionsAsFatal(bool fatal) override { _fatal = fatal; }
    void SetAnalyticsCollectionEnabled(bool enabled) override { _collecting = enabled; }
    void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override { _properties[name] = value; }
    // Replaces the whole map, so a key from an earlier call that is absent here no longer has a
    // value.
    void SetRemoteDefaults(const std::map<std::string, std::string>& defaults) override { _remote = defaults; }
    // The fetch brings nothing new: every key keeps its default.
    Engine::Task<bool> FetchAndActivate() override { return Engine::FromResult(true); }
    // An unknown key reads as empty text, which a caller cannot tell from a default that is itself
    // empty.
    std::string RemoteValue(const std::string& name) const override {
        auto found = _remote.find(name);
        return found == _remote.end() ? std::string() : found->second;
    }
    const std::map<std::string, std::string>& Properties() const { return _properties; }

    // Empty until the game has made a choice, which keeps "not set yet" apart from a plain false.
    std::optional<bool> Collecting() const { return _collecting; }

    Answer CheckAnswer = Answer::Promptly;

private:
    bool _fatal = false;
    std::optional<bool> _collecting;
    std::map<std::string, std::string> _remote;
    std::map<std::string, std::string> _properties;
    std::optional<Engine::TaskCompletionSource<DependencyStatus>> _silentCheck;
};

} // namespace Platform::Desktop
