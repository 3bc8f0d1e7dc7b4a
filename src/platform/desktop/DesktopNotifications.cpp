/*
 * Logs channels and scheduled notifications, and plays the permission dialogue. A request moves
 * the permission to RequestPending and then opens the prompt, and the player's answer closes it
 * and settles the permission through Later. The _prompt flag keeps a single prompt open at a time.
 */
#include "platform/desktop/DesktopNotifications.h"

#include "platform/EventLog.h"

#include <string>

namespace Platform::Desktop {

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
    auto flag = [](bool on) { return on ? "true" : "false"; };
    EventLog::Append("notifications", "channel",
                     {{"id", channel.Id},
                      {"name", channel.Name},
                      {"description", channel.Description},
                      {"importance", Name(channel.Importance)},
                      {"badge", flag(channel.ShowBadge)},
                      {"vibration", flag(channel.EnableVibration)},
                      {"lights", flag(channel.EnableLights)},
                      {"bypass_dnd", flag(channel.CanBypassDnd)},
                      {"group", channel.Group},
                      {"lock_screen", Name(channel.LockScreen)}});
}

void DesktopNotifications::Post(const std::string& channelId, const LocalNotificationContent& notification) {
    EventLog::Fields fields{{"channel", channelId},
                            {"title", notification.Title},
                            {"text", notification.Text},
                            {"fire_time", std::to_string(notification.FireTime)}};
    // The "repeat" field is left out for a notification that fires once.
    if (notification.RepeatInterval)
        fields.emplace_back("repeat", std::to_string(*notification.RepeatInterval));
    EventLog::Append("notifications", "scheduled", fields);
}

void DesktopNotifications::CancelAll() { EventLog::Append("notifications", "cancelled_all"); }

void DesktopNotifications::ClearShown() { EventLog::Append("notifications", "cleared"); }

// The permission keeps its value while this prompt is open and changes only after an answer.
void DesktopNotifications::OpenSettings() {
    EventLog::Append("notifications", "settings_opened");
    ShowPrompt();
}

void DesktopNotifications::RequestPermission() {
    if (_permission == NotificationPermission::RequestPending)
        return;
    // Set before the deferred step, so that a second request in the meantime returns at the check
    // above. Once the permission is settled, a new request asks again, even if it was allowed.
    _permission = NotificationPermission::RequestPending;
    switch (RequestAnswer) {
    // Qualified because inside this class Answer names the member function, not the enumeration.
    case Desktop::Answer::Promptly:
        return Later([this] { ShowPrompt(); });
    case Desktop::Answer::Fails:
        return Later([this] { _permission = NotificationPermission::Denied; });
    case Desktop::Answer::Silent:
        // The permission stays pending and later requests are ignored, but a prompt opened from
        // the settings can still settle it.
        return;
    }
}

void DesktopNotifications::ShowPrompt() {
    if (_prompt)
        return;
    _prompt = true;
    PromptShown.Invoke();
}

void DesktopNotifications::Answer(bool allowed) {
    if (!_prompt)
        return;
    // Cleared before the event, so a PromptClosed handler already sees the prompt as gone.
    _prompt = false;
    PromptClosed.Invoke();
    EventLog::Append("notifications", "permission", {{"allowed", allowed ? "true" : "false"}});
    // The answer lands a frame later, as a device's would.
    Later(
        [this, allowed] { _permission = allowed ? NotificationPermission::Allowed : NotificationPermission::Denied; });
}

} // namespace Platform::Desktop
