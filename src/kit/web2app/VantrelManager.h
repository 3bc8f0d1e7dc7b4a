#pragma once
// VantrelManager: the front of the web-to-app client, a component that lives for the whole process.
// Contract: on Awake it makes or loads the install's user id, loads the stored queue of pending requests, sends
// them again and registers the device once per install. Every request is stored in the queue as its send starts
// and leaves it when delivered, so quitting during the retries loses nothing. Tracking is sent only for installs
// registered as web-to-app users. Errors end inside these tasks; callers never need to await them.
// Misuse: making a second manager (the last one made is Instance).
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "kit/web2app/Records.h"
#include "kit/web2app/VantrelMobileSDK.h"
#include "kit/web2app/VantrelRequest.h"

#include <string>
#include <utility>
#include <vector>

namespace Vantrel {

struct PendingRequest {
    std::string endpoint;
    std::string payload;
    std::string guid;
};

class VantrelManager final : public Engine::Component {
public:
    static constexpr const char* userIdKey = "VantrelUserId";
    static constexpr const char* web2AppKey = "VantrelWeb2AppUser";
    static constexpr const char* registerDeviceKey = "VantrelRegisterDevice";
    static constexpr const char* pendingRequestKey = "VantrelPendingRequest";
    static constexpr const char* SettingsName = "Web2App";

    // The manager made last, or null before one exists or once it is gone.
    static VantrelManager* Instance();

    // The game's id at the service; from the settings asset "Web2App" unless set before Awake.
    std::string GameId;

    void Init(const std::string& gameId, const std::string& userId);
    void UpdateUserId(const std::string& userId) { VantrelMobileSDK::SetUserId(userId); }
    Engine::Task<> RegisterDevice();
    Engine::Task<> RegisterInstall(std::string source, Parameters parameters);
    Engine::Task<ResponseValidateDeeplink> ValidateDeeplink(std::string token);
    Engine::Task<> LevelCompleted(int levelId);
    Engine::Task<> Banner(double revenue, const std::string& networkName, const std::string& placement);
    Engine::Task<> Interstitial(double revenue, const std::string& networkName, const std::string& placement);
    Engine::Task<> RewardedVideo(double revenue, const std::string& networkName, const std::string& placement);
    Engine::Task<> IAP(const std::string& productId, double amount, const std::string& currency,
                       const std::string& transactionId);
    void ProcessDeepLink(const std::string& deeplink);

    const std::vector<PendingRequest>& Pending() const { return _pending; }

protected:
    void Awake() override;

private:
    Engine::Task<> RetryPendingRequests();
    Engine::Task<std::pair<bool, std::string>> Send(VantrelRequest request);
    Engine::Task<> SendTracking(VantrelRequest request);
    void FinishRequest(bool success, const std::string& guid);
    void StoreQueue() const;
    void LoadQueue();
    static bool IsWeb2AppUser();

    std::vector<PendingRequest> _pending;
};

} // namespace Vantrel
