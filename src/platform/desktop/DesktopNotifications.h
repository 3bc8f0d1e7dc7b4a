#pragma once
// DesktopNotifications: what is scheduled, cancelled or cleared goes to the event log. Asking for the permission
// shows a prompt (raised as PromptShown for the game's UI to draw; the game pauses while it shows) that the player
// answers with Answer(allowed); opening the settings shows it again, so the player can change the answer. Tests can
// make the request fail (denied without a prompt) or stay silent (pending for ever).
#include "engine/core/Event.h"
#include "platform/Notifications.h"
#include "platform/desktop/StandIn.h"

namespace Platform::Desktop {

class DesktopNotifications final : public Notifications, private StandIn {
public:
    void RegisterChannel(const NotificationChannel& channel) override;
    void Post(const std::string& channelId, const LocalNotificationContent& notification) override;
    void CancelAll() override;
    void ClearShown() override;
    void OpenSettings() override;
    NotificationPermission Permission() override { return _permission; }
    void RequestPermission() override;

    // The player's answer on the prompt.
    void Answer(bool allowed);
    bool IsPromptShowing() const { return _prompt; }

    Desktop::Answer RequestAnswer = Desktop::Answer::Promptly;

    Engine::Event<> PromptShown;
    Engine::Event<> PromptClosed;

private:
    void ShowPrompt();

    NotificationPermission _permission = NotificationPermission::NotRequested;
    bool _prompt = false;
};

} // namespace Platform::Desktop
