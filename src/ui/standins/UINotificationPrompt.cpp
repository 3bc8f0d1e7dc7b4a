#include "ui/standins/UINotificationPrompt.h"

#include "platform/desktop/StandIns.h"

namespace Game::UI {
namespace {

Platform::Desktop::DesktopNotifications& Notifications() { return Platform::Desktop::Current().Notifications; }

} // namespace

void UINotificationPrompt::Awake() {
    _dialog->HideImmediately();
    Notifications().PromptShown.Subscribe(*this, [this] { Follow(true); });
    Notifications().PromptClosed.Subscribe(*this, [this] { Follow(false); });
    _allow->OnClickWithInterval().Subscribe(*this, [] { Notifications().Answer(true); });
    _deny->OnClickWithInterval().Subscribe(*this, [] { Notifications().Answer(false); });
    _dialog->OnBackClicked().Subscribe(*this, [] { Notifications().Answer(false); });
    // Catches a prompt that opened before this view subscribed, whose PromptShown it has missed.
    if (Notifications().IsPromptShowing())
        Follow(true);
}

// Repeated calls with the same value leave the pause count unchanged.
void UINotificationPrompt::Follow(bool shown) { ShowPausing(_pause, *_dialog, shown); }

} // namespace Game::UI
