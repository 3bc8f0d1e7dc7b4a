#pragma once
// Application: what the operating system tells the game, raised by the host on the main thread at the start of a
// frame, after input: pause and resume (the window losing and regaining focus), links opening the game, and the
// request to quit.
#include "engine/core/Event.h"

#include <string>

namespace Engine::Application {

// True when the game goes to the background, false when it comes back. Raised only on a change.
Event<bool>& PauseChanged();
bool IsPaused();

// The link the game was started with; empty when none.
const std::string& AbsoluteUrl();
void SetAbsoluteUrl(std::string url);
// A link that arrives while the game runs; AbsoluteUrl follows it.
Event<const std::string&>& DeepLinkActivated();

// Asks the frame loop to stop after this frame.
void Quit();
bool IsQuitting();

// Hosts report what happened; these raise the events above.
void NotifyPaused(bool paused);
void NotifyDeepLink(std::string url);

// Back to a fresh start: not paused, no link, not quitting, no handlers.
void Reset();

} // namespace Engine::Application
