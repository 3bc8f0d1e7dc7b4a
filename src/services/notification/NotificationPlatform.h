#pragma once
// What local notifications ask of the platform: a channel, posting, cancelling and the permission to post. The
// platform layer supplies it (a desktop stand-in that logs what it is given). Fire times are local ticks.
#include "engine/core/Ticks.h"

#include <optional>
#include <string>

namespace Game {

enum class NotificationPermission { NotRequested, Allowed, Denied, DeniedAndDontAskAgain, RequestPending, Blocked };

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
};

struct LocalNotificationContent {
    std::string Title;
    std::string Text;
    std::string SmallIcon = "icon_notification_small";
    std::string LargeIcon = "icon_notification_large";
    Engine::Ticks FireTime = 0;
    std::optional<Engine::Ticks> RepeatInterval;
};

class NotificationPlatform {
public:
    virtual ~NotificationPlatform() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Post(const std::string& channelId, const LocalNotificationContent& notification) = 0;
    virtual void CancelAll() = 0;
    virtual void ClearShown() = 0;
    virtual void OpenSettings() = 0;
    virtual NotificationPermission Permission() = 0;
    virtual void RequestPermission() = 0;
};

} // namespace Game
