/*
 * Declares the interface through which attribution is started, asked where an install came from,
 * and told of events. Start takes the configuration with the callback for changed attribution;
 * GetAttribution and GetAdid answer through callbacks of their own.
 */
#pragma once
// Attribution: the install-attribution SDK. Queries are answered once, on the main thread, later.
#include <functional>
#include <optional>
#include <string>

namespace Platform {

struct AttributionRecord {
    std::string TrackerToken, TrackerName, Network, Campaign, Adgroup, Creative, ClickLabel;
};

enum class AttributionEnvironment { Sandbox, Production };
enum class AttributionLogLevel { Verbose, Info };

// The defaults are Production and Info, so a sandbox run has to set Environment explicitly.
struct AttributionConfig {
    std::string AppToken;
    AttributionEnvironment Environment = AttributionEnvironment::Production;
    AttributionLogLevel LogLevel = AttributionLogLevel::Info;
    bool SendInBackground = false;
    std::function<void(const AttributionRecord&)> AttributionChanged;
};

struct AttributionEvent {
    std::string Token;
    double Revenue = 0;
    std::string Currency;
    std::string TransactionId;
};

class Attribution {
public:
    virtual ~Attribution() = default;
    virtual void Start(AttributionConfig config) = 0;
    // The answer may hold no record, so a receiver must test it before reading.
    virtual void GetAttribution(std::function<void(std::optional<AttributionRecord>)> answer) = 0;
    virtual void GetAdid(std::function<void(std::string)> answer) = 0;
    virtual void TrackEvent(const AttributionEvent& event) = 0;
};

} // namespace Platform
