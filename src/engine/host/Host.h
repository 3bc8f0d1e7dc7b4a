#pragma once
// Host: where frames come from. It feeds input and application events, shows what was drawn, and waits between
// frames. The SDL host does this with a window and the real clock; the headless host with a virtual clock and
// injected input, for tests and the test player.
namespace Engine {

class Host {
public:
    virtual ~Host() = default;

    // Queues the input that arrived since the last frame (Input) and reports application events (Application).
    virtual void PollEvents() = 0;
    // Whether this frame is drawn at all.
    virtual bool Draws() const = 0;
    // Shows the drawn frame.
    virtual void Present() = 0;
    // Returns once the clock reads at least the given seconds; sleeps, never spins.
    virtual void WaitUntil(double clockSeconds) = 0;
};

} // namespace Engine
