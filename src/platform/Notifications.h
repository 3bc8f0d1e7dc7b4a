#pragma once
// Notifications: the device's local notifications: a channel, posting, cancelling and the permission to post.
// Fire times are local ticks. RequestPermission answers later, on the main thread: Permission reads
// RequestPending until the player has answered. Misuse: polling Permission in a loop that never yields a frame
// (the answer can only arrive in a later frame).
#include "engine/core/Ticks.h"

#include <optional>
#include <string>

namespace Platform {

enum class NotificationPermission { NotRequested, Allowed, Denied, DeniedAndDontAskAgain, RequestPending, Blocked };

enum class NotificationImportance { Low, Default, High };
enum class LockScreenVisibility { Public, Private, Secret };

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    NotificationImportance Importance = NotificationImportance::Default;
    bool ShowBadge = false;
    bool EnableVibration = false;
    bool EnableLights = false;
    bool CanBypassDnd = false;
    std::string Group; // empty: none
    LockScreenVisibility LockScreen = LockScreenVisibility::Private;
};

const char* Name(NotificationImportance importance);
const char* Name(LockScreenVisibility visibility);

struct LocalNotificationContent {
    std::string Title;
    std::string Text;
    std::string SmallIcon = "icon_notification_small";
    std::string LargeIcon = "icon_notification_large";
    Engine::Ticks FireTime = 0;
    std::optional<Engine::Ticks> RepeatInterval;
};

class Notifications {
public:
    virtual ~Notifications() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Post(const std::string& channelId, const LocalNotificationContent& notification) = 0;
    virtual void CancelAll() = 0;
    virtual void ClearShown() = 0;
    virtual void OpenSettings() = 0;
    virtual NotificationPermission Permission() = 0;
    virtual void RequestPermission() = 0;
};

} // namespace Platform
