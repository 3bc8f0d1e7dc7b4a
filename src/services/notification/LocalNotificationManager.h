#pragma once
// The game's local notifications: one channel, the permission to post, and the daily reminder at 17:00 local time,
// when a new bonus day starts. Without the permission nothing is posted or cancelled, silently.
// Misuse: calling SetRepeat more than once for the same reminder; each call adds another repeating notification.
#include "engine/async/Task.h"
#include "platform/Notifications.h"

#include <memory>
#include <string>

namespace Game {

class LocalNotificationManager {
public:
    static constexpr const char* ChannelId = "com.plimvoke.game";

    // nullptr leaves notifications off.
    static void SetPlatform(std::shared_ptr<Platform::Notifications> platform);
    static void ResetInstance();

    static void Initialize();
    static void Set(const std::string& title, const std::string& message, int elapsedTime);
    static void SetRepeat(const std::string& title, const std::string& message, int hour, int minute);
    static void RemoveAll();
    static void ClearAllBadges();
    static void OpenNotificationSettings();
    static bool GetPermissionAllowed();
    static bool IsNotificationPermissionRequested();
    // Asks the player and completes once they have answered.
    static Engine::Task<bool> RequestAuthorizationAsync();

    // The localized daily reminder at 17:00.
    static void ScheduleDailyReminder();
    // Today at hour:minute, or tomorrow when that has passed.
    static Engine::Ticks FirstFireTime(Engine::Ticks localNow, int hour, int minute);
};

} // namespace Game
