#pragma once
// Chaos: what a careless player and an unkind device do between real moves. Each act is a short script of one
// input a frame (a press and its release never share one): a tap on any button that shows, a tap or a drag
// anywhere, a two-finger pinch or a wheel pinch, Back, focus lost and regained, a new screen size, the wall clock
// jumping hours or days ahead, and ads, the store or the network failing for a while. All chance comes from the
// generator it is given, so a seed repeats a run. Misuse: acting while another player's gesture holds the pointer;
// keeping a fault past the session (EndSession clears it).
#include "playtest/driver/Session.h"

#include <deque>
#include <functional>
#include <map>
#include <random>
#include <string>

namespace Playtest {

class Chaos {
public:
    Chaos(Session& session, std::mt19937& random) : _session(&session), _random(random) {}

    // The game was restarted on a new session: faults of the stand-ins ended with the old ones.
    void Rebind(Session& session);
    // Starts a random act; its steps run on the next Ticks.
    void Begin();
    // Runs the act's step for this frame.
    void Tick();
    // Every frame, acting or not: ends the faults whose time is over.
    void Update();
    bool Busy() const { return !_steps.empty(); }
    // Puts every fault and the screen size back, as at the start.
    void EndSession();

    // Acts made, by kind.
    const std::map<std::string, int>& Counts() const { return _counts; }
    // The faults injected now, by name ("ads", "store", "network"), with the game second each ends.
    const std::map<std::string, double>& Faults() const { return _faults; }

private:
    using Step = std::function<void()>;
    void Then(Step step) { _steps.push_back(std::move(step)); }
    void Wait(double seconds);
    glm::vec2 AnyPoint();
    float Between(float low, float high);
    int Below(int count);

    void TapButton();
    void TapAnywhere();
    void Drag();
    void Pinch();
    void Back();
    void LoseFocus();
    void Resize();
    void JumpClock();
    void FailAds();
    void FailStore();
    void FailNetwork();
    void Inject(const std::string& fault, double longest, const std::function<void()>& apply);
    static void Heal(const std::string& fault);

    Session* _session;
    std::mt19937& _random;
    std::deque<Step> _steps;
    std::map<std::string, int> _counts;
    std::map<std::string, double> _faults;
};

} // namespace Playtest
