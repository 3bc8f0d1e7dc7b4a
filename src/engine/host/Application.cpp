/*
 * Holds the application's pause, quit and link state in one static object and tells listeners when
 * hosts report a change. The Notify functions store the new value before raising the event, so a
 * handler that asks back sees the new state. Quit only sets a flag, which the frame loop has to
 * read.
 */
#include "engine/host/Application.h"

namespace Engine::Application {
namespace {

struct State {
    Event<bool> pauseChanged;
    Event<const std::string&> deepLinkActivated;
    bool paused = false;
    bool quitting = false;
    std::string url;
};

// Built on the first call, so static initialisers elsewhere can use it in whatever order they run.
State& Get() {
    static State state;
    return state;
}

} // namespace

Event<bool>& PauseChanged() { return Get().pauseChanged; }
bool IsPaused() { return Get().paused; }

const std::string& AbsoluteUrl() { return Get().url; }
void SetAbsoluteUrl(std::string url) { Get().url = std::move(url); }
Event<const std::string&>& DeepLinkActivated() { return Get().deepLinkActivated; }

void Quit() { Get().quitting = true; }
bool IsQuitting() { return Get().quitting; }

void NotifyPaused(bool paused) {
    if (Get().paused == paused)
        return;
    Get().paused = paused;
    Get().pauseChanged.Invoke(paused);
}

void NotifyDeepLink(std::string url) {
    Get().url = std::move(url);
    const std::string link = Get().url; // a handler may set another one
    Get().deepLinkActivated.Invoke(link);
}

void Reset() {
    State& s = Get();
    s.pauseChanged.Clear();
    s.deepLinkActivated.Clear();
    s.paused = false;
    s.quitting = false;
    s.url.clear();
}

} // namespace Engine::Application
