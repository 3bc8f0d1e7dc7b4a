/*
 * Builds requests from the process-wide ids and posts them to the configured address. A builder
 * fixes endpoint, payload and a fresh guid at once, and Execute later needs just the first two,
 * which is why a request can be stored and sent in another run. Sending depends on two pieces of
 * state: an empty address means in-process success, a refused one means immediate failure.
 */
#include "kit/web2app/VantrelMobileSDK.h"

#include "engine/async/Delay.h"
#include "kit/Logging.h"
#include "platform/EventLog.h"
#include "platform/Http.h"
#include "platform/Uuid.h"

#include <cmath>

namespace Vantrel {
namespace {

std::string s_baseAddress;
// True only for a non-empty address that was turned down; an empty one is not refused.
bool s_refused = false;
std::string s_gameId;
std::string s_userId;

// The guid is not part of the payload; it lets the manager find the entry in its queue.
VantrelRequest Build(std::string endpoint, std::string payload) {
    return VantrelRequest{std::move(endpoint), std::move(payload), Platform::NewUuid()};
}

// The ad details become JSON text first and then the "metadata" string of the tracking body.
VantrelRequest TrackAds(const std::string& adType, double revenue, const std::string& networkName,
                        const std::string& placement) {
    return Build("web2App/track",
                 Bodies::Track(s_userId, s_gameId, Bodies::AdsData(adType, revenue, networkName, placement)));
}

// Leaves out ':', '?', '#', '@' and '%', so an endpoint cannot carry a scheme, a query or escapes.
bool IsPathCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '/' || c == '.';
}

} // namespace

bool VantrelMobileSDK::SetBaseAddress(std::string baseAddress) {
    // Resolve joins by plain concatenation: without the slash, a base ending in "api" and
    // "web2App/track" would run together as "apiweb2App/track".
    if (!baseAddress.empty() && !baseAddress.ends_with('/'))
        baseAddress += '/';
    s_refused = !baseAddress.empty() && !Platform::Http::IsAllowed(baseAddress);
    // A refused address is kept too, so senders must test s_refused besides emptiness.
    s_baseAddress = std::move(baseAddress);
    return !s_refused;
}

void VantrelMobileSDK::Init(std::string gameId, std::string userId) {
    s_gameId = std::move(gameId);
    s_userId = std::move(userId);
}

// Requests already built keep the old id in their payload.
void VantrelMobileSDK::SetUserId(std::string userId) { s_userId = std::move(userId); }
const std::string& VantrelMobileSDK::GameId() { return s_gameId; }
const std::string& VantrelMobileSDK::UserId() { return s_userId; }

VantrelRequest VantrelMobileSDK::RegisterDevice(const DeviceData& data) {
    return Build("mobile/devices/register", Bodies::RegisterDevice(s_gameId, data));
}

VantrelRequest VantrelMobileSDK::RegisterInstall(const std::string& source, const Parameters& parameters) {
    return Build("web2App/register-install",
                 Bodies::RegisterInstall(s_userId, s_gameId, Bodies::InstallMetadata(source, parameters)));
}

VantrelRequest VantrelMobileSDK::Banner(double revenue, const std::string& networkName, const std::string& placement) {
    return TrackAds("banner", revenue, networkName, placement);
}

VantrelRequest VantrelMobileSDK::Interstitial(double revenue, const std::string& networkName,
                                              const std::string& placement) {
    return TrackAds("interstitial", revenue, networkName, placement);
}

VantrelRequest VantrelMobileSDK::RewardedVideo(double revenue, const std::string& networkName,
                                               const std::string& placement) {
    return TrackAds("rewarded", revenue, networkName, placement);
}

VantrelRequest VantrelMobileSDK::IAP(const std::string& productId, double amount, const std::string& currency,
                                     const std::string& transactionId) {
    return Build("web2App/track",
                 Bodies::Track(s_userId, s_gameId, Bodies::PurchaseData(productId, amount, currency, transactionId)));
}

VantrelRequest VantrelMobileSDK::LevelCompleted(int levelId) {
    // Level 12 travels as {"eventName":"levelCompleted","metaData":"12"} inside the metadata
    // string.
    return Build("web2App/track", Bodies::Track(s_userId, s_gameId, Bodies::EventData("levelCompleted", levelId)));
}

std::optional<std::string> VantrelMobileSDK::Resolve(const std::string& baseAddress, const std::string& endpoint) {
    // "web2App/track" passes, while "/x", "a//b" and "a/../b" are turned away. The test for ".."
    // also catches it inside a name, as in "a..b".
    if (endpoint.empty() || endpoint.front() == '/' || endpoint.find("//") != std::string::npos ||
        endpoint.find("..") != std::string::npos)
        return std::nullopt;
    for (char c : endpoint)
        if (!IsPathCharacter(c))
            return std::nullopt;
    return baseAddress + endpoint;
}

Engine::Task<std::pair<bool, std::string>> VantrelMobileSDK::Execute(std::string endpoint, std::string payload) {
    // Reported as delivered, so the manager drops the request from its queue; the payload goes to
    // the event log instead.
    if (s_baseAddress.empty()) {
        Platform::EventLog::Append("web2app", endpoint, {{"payload", payload}});
        co_return std::pair{true, std::string("{}")};
    }
    if (s_refused)
        co_return std::pair{false, std::string()};
    auto url = Resolve(s_baseAddress, endpoint);
    // Fails without retries, as a bad endpoint would not improve by waiting.
    if (!url) {
        VerdiloxTeamQuil::Logging::Warning("A web-to-app request with the endpoint '" + endpoint + "' was refused");
        co_return std::pair{false, std::string()};
    }
    // Attempts run from 0 to 5, six posts in all, with waits adding up to 62 seconds. Any status
    // other than 200 is retried, a 404 just like a 503.
    for (int attempt = 0;; ++attempt) {
        Platform::Http::Response response = co_await Platform::Http::Post(*url, payload, TimeoutSeconds);
        if (response.Error.empty() && response.Status == 200)
            co_return std::pair{true, std::move(response.Body)};
        if (attempt == MaxRetries)
            co_return std::pair{false, std::string()};
        co_await Engine::Delay(std::pow(2.0, attempt + 1), {}, Engine::DelayType::Realtime);
    }
}

Engine::Task<ResponseValidateDeeplink> VantrelMobileSDK::ValidateDeeplink(std::string token) {
    std::string body = Bodies::ValidateDeeplink(token, s_gameId);
    // Without a usable address the answer is "not valid", whereas Execute counts an empty address
    // as success.
    if (s_baseAddress.empty() || s_refused)
        co_return ResponseValidateDeeplink{};
    auto url = Resolve(s_baseAddress, "web2App/deep-link/validate");
    if (!url)
        co_return ResponseValidateDeeplink{};
    Platform::Http::Response response = co_await Platform::Http::Post(*url, body, TimeoutSeconds);
    if (!response.Error.empty())
        throw std::runtime_error("Deep-link validation failed: " + response.Error);
    // A reply with another status or no body reads as not valid; only transport errors and a body
    // that is not a JSON object throw.
    if (response.Status != 200 || response.Body.empty())
        co_return ResponseValidateDeeplink{};
    co_return ResponseValidateDeeplink::FromJson(response.Body);
}

} // namespace Vantrel
