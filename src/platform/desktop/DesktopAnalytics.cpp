/*
 * Writes analytics calls to the local event log and serves remote configuration from a JSON file
 * in the data folder. UpdateRemoteConfig reads that file into _values, which RemoteValue then
 * looks up; until a name has been read, the caller's fallback is returned. Start and
 * UpdateRemoteConfig finish through Later, while events are logged at once.
 */
#include "platform/desktop/DesktopAnalytics.h"

#include "engine/core/Log.h"
#include "platform/DataFolder.h"
#include "platform/EventLog.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Platform::Desktop {

void DesktopAnalytics::Start() {
    // Failing and silent starts look alike: the flag stays false and nothing reports it.
    if (StartAnswer == Answer::Promptly)
        Later([this] { _initialized = true; });
}

void DesktopAnalytics::UpdateRemoteConfig(std::function<void()> done) {
    if (ConfigAnswer == Answer::Silent)
        return;
    Later([this, done = std::move(done)] {
        // A failed update reads nothing but still calls done, so a waiting caller goes on with the
        // values it has. Only a silent one never calls it.
        if (ConfigAnswer == Answer::Promptly)
            ReadRemoteConfig();
        if (done)
            done();
    });
}

void DesktopAnalytics::ReadRemoteConfig() {
    auto file = DataFolder::Read("remote-config.json");
    if (!file)
        return;
    // Bad JSON does not throw here; it gives a value that is not an object.
    auto json = nlohmann::json::parse(file->text, nullptr, false);
    if (!json.is_object()) {
        Engine::Log::Warning(
            fmt::format("{} is damaged; the remote configuration keeps its defaults", file->path.string()));
        return;
    }
    // Merges into what is already held: a name gone from the file keeps its earlier value, and a
    // value that is not a string, such as 5 rather than "5", is skipped.
    for (const auto& [name, value] : json.items())
        if (value.is_string())
            _values[name] = value.get<std::string>();
}

std::string DesktopAnalytics::RemoteValue(const std::string& name, const std::string& fallback) const {
    auto found = _values.find(name);
    return found == _values.end() ? fallback : found->second;
}

void DesktopAnalytics::CustomEvent(const std::string& name) { EventLog::Append("analytics", name); }

void DesktopAnalytics::CustomEvent(const std::string& name, const EventParameters& parameters) {
    EventLog::Append("analytics", name, EventLog::Fields(parameters.begin(), parameters.end()));
}

void DesktopAnalytics::AdEvent(AnalyticsAdType type, const std::string& provider, const std::string& unit,
                               const std::string& location, double revenue) {
    EventLog::Append("analytics", "ad",
                     {{"type", std::to_string(static_cast<int>(type))},
                      {"provider", provider},
                      {"unit", unit},
                      {"location", location},
                      {"revenue", fmt::format("{}", revenue)}});
}

void DesktopAnalytics::SetUserAttribute(const std::string& key, const std::string& value) {
    // Holds the latest value per key, while the log gets an entry for every call.
    _attributes[key] = value;
    EventLog::Append("analytics", "user_attribute", {{key, value}});
}

} // namespace Platform::Desktop
