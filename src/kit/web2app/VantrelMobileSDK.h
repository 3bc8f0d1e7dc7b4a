#pragma once
// VantrelMobileSDK: the HTTP side of the web-to-app client: the game and user ids, request builders and a POST
// with retries. Without a base address nothing leaves the machine: every request succeeds in-process with an
// empty JSON object as its reply. A request's endpoint is only ever appended to the base address, so a stored
// endpoint cannot point the request at another host.
// Contract: Execute never throws; it makes at most MaxRetries + 1 attempts, waiting 2, 4, 8, 16 and 32 seconds of
// real time between them, and succeeds only on status 200. ValidateDeeplink sends once and throws on transport
// and parse errors.
// Misuse: using a builder or Execute before Init.
#include "engine/async/Task.h"
#include "kit/web2app/DeviceData.h"
#include "kit/web2app/Records.h"
#include "kit/web2app/VantrelRequest.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vantrel {

using Parameters = std::optional<std::vector<std::pair<std::string, std::string>>>;

class VantrelMobileSDK {
public:
    static constexpr int MaxRetries = 5;
    static constexpr double TimeoutSeconds = 30;

    // The service's base address: absolute, https (http to loopback only); empty keeps everything in-process.
    // Any other address is refused: it answers false, and every request then fails at once without being sent, so
    // what is pending waits for a start with a usable address.
    static bool SetBaseAddress(std::string baseAddress);
    static void Init(std::string gameId, std::string userId);
    static void SetUserId(std::string userId);
    static const std::string& GameId();
    static const std::string& UserId();

    static VantrelRequest RegisterDevice(const DeviceData& data);
    static VantrelRequest RegisterInstall(const std::string& source, const Parameters& parameters);
    static VantrelRequest Banner(double revenue, const std::string& networkName, const std::string& placement);
    static VantrelRequest Interstitial(double revenue, const std::string& networkName, const std::string& placement);
    static VantrelRequest RewardedVideo(double revenue, const std::string& networkName, const std::string& placement);
    static VantrelRequest IAP(const std::string& productId, double amount, const std::string& currency,
                              const std::string& transactionId);
    static VantrelRequest LevelCompleted(int levelId);

    static Engine::Task<std::pair<bool, std::string>> Execute(std::string endpoint, std::string payload);
    static Engine::Task<ResponseValidateDeeplink> ValidateDeeplink(std::string token);

    // The full address of an endpoint, or none when the endpoint is not a plain relative path.
    static std::optional<std::string> Resolve(const std::string& baseAddress, const std::string& endpoint);
};

} // namespace Vantrel
