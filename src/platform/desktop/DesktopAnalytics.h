#pragma once
// DesktopAnalytics: events go to events.jsonl. The remote configuration is "remote-config.json" of the data
// folder, one flat object of texts, read when an update is asked for; without it every key keeps its default.
#include "platform/Analytics.h"
#include "platform/desktop/StandIn.h"

#include <map>

namespace Platform::Desktop {

class DesktopAnalytics final : public Analytics, private StandIn {
public:
    void Start() override;
    bool IsInitialized() const override { return _initialized; }
    void UpdateRemoteConfig(std::function<void()> done) override;
    std::string RemoteValue(const std::string& name, const std::string& fallback) const override;
    void CustomEvent(const std::string& name) override;
    void CustomEvent(const std::string& name, const EventParameters& parameters) override;
    void AdEvent(AnalyticsAdType type, const std::string& provider, const std::string& unit,
                 const std::string& location, double revenue) override;
    void SetUserAttribute(const std::string& key, const std::string& value) override;

    // Values as if the service had delivered them.
    void Deliver(const std::string& name, const std::string& value) { _values[name] = value; }
    const std::map<std::string, std::string>& Attributes() const { return _attributes; }

    Answer StartAnswer = Answer::Promptly;  // Fails and Silent: the library never finishes its start
    Answer ConfigAnswer = Answer::Promptly; // Fails: the update completes without values

private:
    void ReadRemoteConfig();

    bool _initialized = false;
    std::map<std::string, std::string> _values;
    std::map<std::string, std::string> _attributes;
};

} // namespace Platform::Desktop
