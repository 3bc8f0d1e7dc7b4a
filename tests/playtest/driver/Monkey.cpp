#include "playtest/driver/Monkey.h"

#include "data/save/Savers.h"
#include "engine/core/Random.h"
#include "engine/core/Ticks.h"
#include "playtest/driver/BalanceWatch.h"
#include "playtest/driver/Chaos.h"
#include "playtest/driver/MonkeySetup.h"
#include "playtest/driver/Player.h"

#include <chrono>
#include <cstdio>
#include <fmt/format.h>
#include <memory>
#include <random>

namespace Playtest {
namespace {

using State = Game::GameController::State;

// On average an act of chaos every few seconds of play, and a restart every few minutes: often enough to reach
// every screen in every state, seldom enough that the player still clears level after level. Between stages,
// where the player would tap straight on, the monkey wanders far more: the hub's and the dialogs' other buttons.
constexpr double ChaosEverySeconds = 2.5;
constexpr double MenuChaosEverySeconds = 0.2;
constexpr double RestartEverySeconds = 300;
constexpr double FrameSeconds = 1.0 / 60;
// Balances are compared twice a second.
constexpr int BalanceFrames = 30;
constexpr double ProgressSeconds = 600;
// A restart comes a little after the game was closed, on the same wall clock.
constexpr Engine::Ticks RestartGap = 30 * Engine::TicksPerSecond;

int SavedLevel() { return Game::SaveData::PlayerDataSaver::Instance().Data().Level; }

// The game has loaded its records and the home: balances are its own from here.
bool Loaded() {
    const Game::GameController* controller = Session::Controller();
    return controller && controller->CurrentState() != State::None && controller->CurrentState() != State::LoadHome;
}

bool InPlay() {
    const State state = Session::Controller()->CurrentState();
    return state == State::Game || state == State::Tutorial;
}

class Run {
public:
    Run(const SessionOptions& options, const MonkeyOptions& monkey, MonkeyOutcome& outcome)
        : _options(options), _monkey(monkey), _outcome(outcome), _random(monkey.seed) {}

    void Play() {
        const double target = _monkey.minutes * 60;
        bool first = true;
        while (_outcome.gameSeconds < target) {
            SessionOptions options = _options;
            if (_utc)
                options.utcStart = *_utc + RestartGap;
            Session session(options);
            if (!session.Start()) {
                Collect(session);
                return;
            }
            Engine::Random::Seed(_monkey.seed + static_cast<std::uint32_t>(_outcome.restarts));
            const bool ok = PlaySession(session, target, first);
            first = false;
            Collect(session);
            if (!ok)
                return;
            if (_outcome.gameSeconds < target)
                ++_outcome.restarts;
        }
        _outcome.ok = _outcome.problems.empty();
    }

private:
    // Plays until the next restart or the end; false on a problem.
    bool PlaySession(Session& session, double target, bool first) {
        Player player(session);
        Chaos chaos(session, _random);
        BalanceWatch balances(_options.dataDir);
        bool watching = false;
        const double restartAt =
            _outcome.gameSeconds + std::exponential_distribution<double>(1 / RestartEverySeconds)(_random);
        std::bernoulli_distribution chaosInPlay(FrameSeconds / ChaosEverySeconds);
        std::bernoulli_distribution chaosInMenus(FrameSeconds / MenuChaosEverySeconds);
        long frame = 0;
        bool ok = true;
        while (ok && session.Problems().empty()) {
            if (_outcome.gameSeconds >= target ||
                (_outcome.gameSeconds >= restartAt && !chaos.Busy() && !player.Busy()))
                break;
            chaos.Update();
            if (chaos.Busy())
                chaos.Tick();
            else if (Loaded() && !player.Busy() && (InPlay() ? chaosInPlay : chaosInMenus)(_random)) {
                chaos.Begin();
                chaos.Tick();
            } else
                ok = player.Tick();
            const double before = session.Seconds();
            session.Frame();
            _outcome.gameSeconds += session.Seconds() - before;
            ReportProgress();
            ok = ok && session.GoesOn();
            if (const Game::GameController* controller = Session::Controller())
                _outcome.flows.insert(controller->CurrentState());
            if (!Loaded())
                continue;
            if (!watching) {
                balances.Begin();
                watching = true;
                if (first)
                    _outcome.fromLevel = SavedLevel();
            } else if (++frame % BalanceFrames == 0)
                if (const std::optional<std::string> problem = balances.Check(session.Seconds()))
                    session.AddProblem(fmt::format("{} ({})", *problem, Session::Where()));
        }
        if (Loaded())
            _outcome.level = SavedLevel();
        for (const auto& [act, count] : chaos.Counts())
            _outcome.acts[act] += count;
        _outcome.acts["player-tap"] += player.Taps();
        _utc = session.Host().Clock().UtcNow();
        chaos.EndSession();
        return ok && session.Problems().empty();
    }

    // A line every ProgressSeconds of game time, so that a long run shows how far it got even if it is stopped.
    void ReportProgress() {
        if (_outcome.gameSeconds < _nextProgress)
            return;
        _nextProgress += ProgressSeconds;
        std::printf("playtest monkey: %.0f game minutes, %d restarts, level %d\n", _outcome.gameSeconds / 60,
                    _outcome.restarts, Loaded() ? SavedLevel() : _outcome.level);
        std::fflush(stdout);
    }

    void Collect(Session& session) {
        session.Stop();
        for (const std::string& problem : session.Problems())
            _outcome.problems.push_back(fmt::format("after {:.0f} s of game time, {} restarts: {}",
                                                    _outcome.gameSeconds, _outcome.restarts, problem));
    }

    const SessionOptions& _options;
    const MonkeyOptions& _monkey;
    MonkeyOutcome& _outcome;
    std::mt19937 _random;
    double _nextProgress = ProgressSeconds;
    std::optional<Engine::Ticks> _utc; // where the last run's wall clock stood
};

} // namespace

std::vector<State> MainLoopFlows() {
    std::vector<State> flows;
    for (auto k = static_cast<std::int32_t>(State::LoadLevel); k <= static_cast<std::int32_t>(State::PaintBoosterShop);
         ++k)
        flows.push_back(static_cast<State>(k));
    return flows;
}

MonkeyOutcome Monkey(const SessionOptions& options, const MonkeyOptions& monkey) {
    MonkeyOutcome outcome;
    const auto start = std::chrono::steady_clock::now();
    if (MonkeySetup::Prepare(options, monkey.config, monkey.save, outcome.problems))
        Run(options, monkey, outcome).Play();
    outcome.realSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return outcome;
}

} // namespace Playtest
