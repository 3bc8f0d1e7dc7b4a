/*
 * Starts the attribution service, turns its callback queries into awaitable ones with a time
 * limit, and sends purchase events. InitializeSDK has to finish first, since the queries and
 * TrackPurchase check _isInitialized. Each query shares an Answer with its callback and polls it
 * until it is answered or time runs out.
 */
#include "kit/integration/AdjustSDKProvider.h"

#include "engine/async/Yield.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "kit/BuildFlags.h"
#include "kit/integration/BoundedWait.h"
#include "platform/Services.h"

#include <fmt/format.h>
#include <memory>

namespace VerdiloxTeamQuil::Integration {
namespace {

// The flag is separate from the value because an empty record is also a valid answer and must end
// the wait.
template <typename T>
struct Answer {
    std::optional<T> value;
    bool answered = false;
};

} // namespace

Engine::Task<> AdjustSDKProvider::InitializeSDK(SDKParameter::AdjustParameter parameter,
                                                Engine::CancellationToken token) {
    // Stored first because AppToken reads it for Start below. A repeated call replaces it without
    // starting the service again.
    _parameter = std::move(parameter);
    token.ThrowIfCancellationRequested();
    if (_isInitialized)
        co_return;
    bool development = BuildFlags::IsDevelopment();
    auto environment =
        development ? Platform::AttributionEnvironment::Sandbox : Platform::AttributionEnvironment::Production;
    // Kept apart from _isInitialized: if the wait for the next frame is cancelled, the service has
    // already been started, and a retry must skip this block and only finish the wait.
    if (!_started) {
        _started = true;
        Engine::SceneManager::Persistent().CreateObject("Adjust");
        // The callback captures this, so the provider must outlive the service's use of it.
        Platform::Services::Attribution().Start(Platform::AttributionConfig{
            AppToken(), environment,
            development ? Platform::AttributionLogLevel::Verbose : Platform::AttributionLogLevel::Info, true,
            [this](const Platform::AttributionRecord& record) { AttributionChanged(record); }});
    }
    co_await Engine::NextFrame(token);
    Engine::Log::Info(fmt::format("Adjust. Environment = {}", development ? "Sandbox" : "Production"));
    _isInitialized = true;
}

void AdjustSDKProvider::AttributionChanged(const Platform::AttributionRecord& r) {
    Engine::Log::Info(
        fmt::format("Adjust Attribution Changed: TrackerToken={}, TrackerName={}, Network={}, Campaign={}, "
                    "Adgroup={}, Creative={}, ClickLabel={}",
                    r.TrackerToken, r.TrackerName, r.Network, r.Campaign, r.Adgroup, r.Creative, r.ClickLabel));
    // Works on a copy, so a handler may replace or clear OnAttributionChanged while it runs.
    if (auto action = OnAttributionChanged)
        action(r);
}

Engine::Task<std::optional<Platform::AttributionRecord>> AdjustSDKProvider::GetAttributionAsync(double timeoutSeconds) {
    if (!_isInitialized)
        co_return std::nullopt;
    // Shared ownership lets a callback that arrives after the timeout write to live memory, though
    // this coroutine has ended.
    auto answer = std::make_shared<Answer<Platform::AttributionRecord>>();
    Platform::Services::Attribution().GetAttribution([answer](std::optional<Platform::AttributionRecord> record) {
        // The first answer wins; a repeated callback is ignored.
        if (answer->answered)
            return;
        answer->answered = true;
        answer->value = std::move(record);
    });
    co_await WaitUntilOrTimeout([answer] { return answer->answered; }, timeoutSeconds);
    co_return answer->value;
}

Engine::Task<std::string> AdjustSDKProvider::GetAdjustIdAsync() {
    if (!_isInitialized)
        co_return std::string();
    auto answer = std::make_shared<Answer<std::string>>();
    Platform::Services::Attribution().GetAdid([answer](std::string id) {
        if (answer->answered)
            return;
        answer->answered = true;
        answer->value = std::move(id);
    });
    co_await WaitUntilOrTimeout([answer] { return answer->answered; }, ServiceTimeoutSeconds);
    // A timeout gives the same empty string as a call before initialization.
    co_return answer->value.value_or("");
}

void AdjustSDKProvider::TrackPurchase(const std::string& token, double amount, const std::string& currency,
                                      const std::string& transactionId) {
    // Purchases reported before initialization are dropped, not queued.
    if (!_isInitialized)
        return;
    Platform::Services::Attribution().TrackEvent(Platform::AttributionEvent{token, amount, currency, transactionId});
    Engine::Log::Info(fmt::format("TrackPurchase: {}, {}, {}, {}", token, amount, currency, transactionId));
}

} // namespace VerdiloxTeamQuil::Integration
