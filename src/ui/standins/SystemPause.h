#pragma once
// SystemPause: what a system prompt does to the game on a phone. While any prompt holds it, the game is in the
// background (Application pause) and its time stands still; the last release brings both back, with the time
// scale the game had. Each holder holds at most once, and lets go when it is destroyed.
// Misuse: changing the time scale while a prompt holds it (the release puts the earlier scale back).
namespace Game::UI {

class UISimpleDialog;

class SystemPause {
public:
    SystemPause() = default;
    SystemPause(const SystemPause&) = delete;
    SystemPause& operator=(const SystemPause&) = delete;
    ~SystemPause() { Release(); }

    void Hold();
    void Release();

private:
    bool _held = false;
};

// A system prompt's dialog shown or hidden together with the pause it holds.
void ShowPausing(SystemPause& pause, UISimpleDialog& dialog, bool shown);

} // namespace Game::UI
