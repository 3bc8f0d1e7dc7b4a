#pragma once
// AdjustSDKProvider: the attribution provider. Starts the attribution SDK once, answers the install's attribution
// and reports purchases with revenue. Queries before the start answer empty at once; an SDK that never answers a
// query is given up after ServiceTimeoutSeconds with an empty answer.
#include "engine/async/Task.h"
#include "kit/integration/SDKParameter.h"
#include "platform/Attribution.h"

#include <functional>
#include <optional>
#include <string>

namespace VerdiloxTeamQuil::Integration {

class AdjustSDKProvider {
public:
    Engine::Task<> InitializeSDK(SDKParameter::AdjustParameter parameter, Engine::CancellationToken token);
    // Gives up after timeoutSeconds of real time with an empty answer.
    Engine::Task<std::optional<Platform::AttributionRecord>> GetAttributionAsync(double timeoutSeconds = 5.0);
    Engine::Task<std::string> GetAdjustIdAsync();
    void TrackPurchase(const std::string& token, double amount, const std::string& currency,
                       const std::string& transactionId);

    bool IsInitialized() const { return _isInitialized; }
    const std::string& AppToken() const { return _parameter.android; }

    std::function<void(const Platform::AttributionRecord&)> OnAttributionChanged;

private:
    void AttributionChanged(const Platform::AttributionRecord& record);

    SDKParameter::AdjustParameter _parameter;
    bool _isInitialized = false;
    bool _started = false;
};

} // namespace VerdiloxTeamQuil::Integration
