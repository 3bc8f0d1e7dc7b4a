#include "playtest/driver/Chaos.h"

#include "engine/core/Input.h"
#include "engine/core/Ticks.h"
#include "platform/Reachability.h"
#include "platform/desktop/StandIns.h"
#include "playtest/driver/ScreenReader.h"

#include <algorithm>
#include <tuple>

namespace Playtest {
namespace {

using Platform::Desktop::Answer;

// Portrait phones and a tablet: the game is portrait, and a window on its side shows too little of the board.
constexpr glm::ivec2 Sizes[] = {{540, 960}, {1080, 2400}, {768, 1024}, {720, 1280}};

// A pinch's fingers move this many frames between touching and lifting.
constexpr int PinchSteps = 6;
constexpr int DragSteps = 8;

using Act = void (Chaos::*)();
struct Weighted {
    const char* name;
    Act act;
    int weight;
};

} // namespace

// The stand-ins' own faults ended with the old ones; the network is the device's, and comes back with the game.
void Chaos::Rebind(Session& session) {
    EndSession();
    _session = &session;
}

void Chaos::EndSession() {
    _steps.clear();
    _faults.clear();
    Platform::Reachability::SetInternetReachable(true);
}

float Chaos::Between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(_random); }
int Chaos::Below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(_random); }

glm::vec2 Chaos::AnyPoint() {
    const glm::vec2 size = Engine::Input::ScreenSize();
    return {Between(1, size.x - 1), Between(1, size.y - 1)};
}

void Chaos::Wait(double seconds) {
    const double until = _session->Seconds() + seconds;
    // A step that stays at the front until its time has come.
    _steps.push_front([this, until] {
        if (_session->Seconds() < until)
            Wait(until - _session->Seconds());
    });
}

void Chaos::Begin() {
    static constexpr Weighted Acts[] = {
        {"tap-button", &Chaos::TapButton, 30}, {"tap", &Chaos::TapAnywhere, 12},    {"drag", &Chaos::Drag, 12},
        {"pinch", &Chaos::Pinch, 8},           {"back", &Chaos::Back, 6},           {"focus", &Chaos::LoseFocus, 5},
        {"resize", &Chaos::Resize, 4},         {"clock", &Chaos::JumpClock, 4},     {"ads-fail", &Chaos::FailAds, 4},
        {"store-fail", &Chaos::FailStore, 3},  {"offline", &Chaos::FailNetwork, 3},
    };
    int total = 0;
    for (const Weighted& w : Acts)
        total += w.weight;
    int roll = Below(total);
    for (const Weighted& w : Acts) {
        if (roll < w.weight) {
            ++_counts[w.name];
            (this->*w.act)();
            return;
        }
        roll -= w.weight;
    }
}

void Chaos::Tick() {
    if (_steps.empty())
        return;
    Step step = std::move(_steps.front());
    _steps.pop_front();
    step();
}

// Any button a press would reach, the shop's, the ads' and the store sheet's among them.
void Chaos::TapButton() {
    std::vector<SeenButton> seen = ScreenReader::Buttons();
    // In screen order, not the order objects happen to be found in, so that a seed picks the same one.
    std::ranges::sort(seen, [](const SeenButton& a, const SeenButton& b) {
        return std::tie(a.screen, a.name, a.centre.x, a.centre.y) < std::tie(b.screen, b.name, b.centre.x, b.centre.y);
    });
    if (seen.empty())
        return TapAnywhere();
    const glm::vec2 point = seen[static_cast<std::size_t>(Below(static_cast<int>(seen.size())))].centre;
    Then([this, point] { _session->Host().Press(point); });
    Then([this, point] { _session->Host().Release(point); });
}

void Chaos::TapAnywhere() {
    const glm::vec2 point = AnyPoint();
    Then([this, point] { _session->Host().Press(point); });
    Then([this, point] { _session->Host().Release(point); });
}

void Chaos::Drag() {
    const glm::vec2 from = AnyPoint();
    const glm::vec2 to = AnyPoint();
    Then([this, from] { _session->Host().Press(from); });
    for (int k = 1; k <= DragSteps; ++k) {
        const glm::vec2 at = glm::mix(from, to, static_cast<float>(k) / DragSteps);
        Then([this, at] { _session->Host().Move(at); });
    }
    Then([this, to] { _session->Host().Release(to); });
}

// Two fingers apart or together about a point, or the wheel that pinches on a desktop.
void Chaos::Pinch() {
    if (Below(3) == 0) {
        const float delta = Between(-3, 3);
        Then([this, delta] { _session->Host().Pinch(delta); });
        return;
    }
    const glm::vec2 centre = AnyPoint();
    const glm::vec2 size = Engine::Input::ScreenSize();
    const float from = Between(0.05f, 0.4f) * size.x;
    const float to = Between(0.05f, 0.4f) * size.x;
    const auto finger = [centre](float spread, float side) { return centre + glm::vec2(side * spread, 0); };
    Then([=, this] {
        _session->Host().Touch(0, finger(from, -1));
        _session->Host().Touch(1, finger(from, 1));
    });
    for (int k = 1; k <= PinchSteps; ++k) {
        const float spread = glm::mix(from, to, static_cast<float>(k) / PinchSteps);
        Then([=, this] {
            _session->Host().MoveTouch(0, finger(spread, -1));
            _session->Host().MoveTouch(1, finger(spread, 1));
        });
    }
    Then([=, this] {
        _session->Host().Lift(0, finger(to, -1));
        _session->Host().Lift(1, finger(to, 1));
    });
}

void Chaos::Back() {
    Then([this] { _session->Host().PressKey(Engine::Key::Back); });
}

// The phone put away for a moment; the game pauses and resumes.
void Chaos::LoseFocus() {
    const double away = Between(0.5f, 12);
    Then([this, away] {
        _session->Host().SetFocus(false);
        Wait(away);
    });
    Then([this] { _session->Host().SetFocus(true); });
}

void Chaos::Resize() {
    const glm::ivec2 size = Sizes[Below(std::size(Sizes))];
    Then([size] { Engine::Input::SetScreenSize(size); });
}

// The wall clock moves on (a night, a weekend), as when the game comes back from the background.
void Chaos::JumpClock() {
    constexpr Engine::Ticks Jumps[] = {Engine::TicksPerHour, 3 * Engine::TicksPerHour, 8 * Engine::TicksPerHour,
                                       Engine::TicksPerDay, 3 * Engine::TicksPerDay};
    const Engine::Ticks jump = Jumps[Below(std::size(Jumps))];
    Then([this, jump] {
        Engine::VirtualClock& clock = _session->Host().Clock();
        clock.SetUtc(clock.UtcNow() + jump);
    });
}

// An ad network that fails or never answers, for the next few loads and shows.
void Chaos::FailAds() {
    const Answer answer = Below(2) == 0 ? Answer::Fails : Answer::Silent;
    Inject("ads", 90, [answer] {
        auto& ads = Platform::Desktop::Current().Ads;
        ads.LoadAnswer = answer;
        ads.ShowAnswer = answer;
        Platform::Desktop::Current().Audio.PlaybackAnswer = answer;
    });
}

void Chaos::FailStore() {
    const Answer answer = Below(2) == 0 ? Answer::Fails : Answer::Silent;
    Inject("store", 90, [answer] {
        auto& store = Platform::Desktop::Current().Store;
        store.ConnectAnswer = answer;
        store.FetchAnswer = answer;
    });
}

void Chaos::FailNetwork() {
    // The offline dialog holds a level load until the network is back: shorter than a stall, which it is not.
    Inject("network", 20, [] { Platform::Reachability::SetInternetReachable(false); });
}

// A fault already in force is left to run out: two in a row would hold the game longer than it is meant to.
void Chaos::Inject(const std::string& fault, double longest, const std::function<void()>& apply) {
    if (_faults.contains(fault))
        return;
    const double lasting = Between(5, static_cast<float>(longest));
    Then([this, fault, apply, lasting] {
        apply();
        _faults[fault] = _session->Seconds() + lasting;
    });
}

void Chaos::Heal(const std::string& fault) {
    auto& standIns = Platform::Desktop::Current();
    if (fault == "ads") {
        standIns.Ads.LoadAnswer = Answer::Promptly;
        standIns.Ads.ShowAnswer = Answer::Promptly;
        standIns.Audio.PlaybackAnswer = Answer::Promptly;
    } else if (fault == "store") {
        standIns.Store.ConnectAnswer = Answer::Promptly;
        standIns.Store.FetchAnswer = Answer::Promptly;
    } else if (fault == "network")
        Platform::Reachability::SetInternetReachable(true);
}

void Chaos::Update() {
    const double now = _session->Seconds();
    for (auto it = _faults.begin(); it != _faults.end();)
        if (now >= it->second) {
            Heal(it->first);
            it = _faults.erase(it);
        } else
            ++it;
}

} // namespace Playtest
