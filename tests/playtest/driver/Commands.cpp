#include "playtest/driver/Commands.h"

#include "data/save/Savers.h"
#include "playtest/driver/Player.h"
#include "playtest/driver/PointerLog.h"
#include "playtest/driver/ScreenReader.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>
#include <functional>
#include <map>

namespace Playtest {
namespace {

namespace fs = std::filesystem;
using State = Game::GameController::State;

int SavedLevel() { return Game::SaveData::PlayerDataSaver::Instance().Data().Level; }
int SavedCoins() { return Game::SaveData::CoinDataSaver::Instance().Data().Coin; }

bool AtHomeAtRest() {
    const Game::GameController* controller = Session::Controller();
    if (!controller || controller->CurrentState() != State::Home)
        return false;
    const std::vector<SeenButton> seen = ScreenReader::Buttons();
    return std::any_of(seen.begin(), seen.end(), [](const SeenButton& s) { return s.name == "Play"; });
}

// Plays frame by frame until `done` holds; false on the first problem, or when the game stops by itself.
bool PlayUntil(Session& session, Player& player, const std::function<bool()>& done,
               const std::function<void()>& eachFrame = {}) {
    while (session.Problems().empty()) {
        if (done())
            return true;
        if (session.Quit()) {
            session.AddProblem("the game stopped (" + Session::Where() + ")");
            return false;
        }
        if (const Game::GameController* controller = Session::Controller();
            controller && controller->CurrentState() != State::None && !controller->IsRunning()) {
            session.AddProblem("the game's main loop ended (" + Session::Where() + ")");
            return false;
        }
        if (!player.Tick())
            return false;
        session.Frame();
        if (eachFrame)
            eachFrame();
    }
    return false;
}

std::string FileName(int number, std::string_view what) {
    std::string name;
    for (char c : what) {
        if (std::isupper(static_cast<unsigned char>(c)) && !name.empty() && name.back() != '-')
            name += '-';
        name += std::isalnum(static_cast<unsigned char>(c)) ? static_cast<char>(std::tolower(c)) : '-';
    }
    return fmt::format("{:02}-{}.png", number, name);
}

// What a picture shows: the screen on top, or the board's state when no screen draws over it.
std::string Showing() {
    const std::optional<std::string> screen = ScreenReader::TopScreen();
    const Game::GameController* controller = Session::Controller();
    const std::string state =
        controller ? std::string(Game::GameController::StateName(controller->CurrentState())) : std::string("Boot");
    return screen ? state + " " + *screen : state;
}

} // namespace

LevelsOutcome PlayLevels(const SessionOptions& options, int count, const std::optional<fs::path>& pointerLog) {
    LevelsOutcome outcome;
    Session session(options);
    std::optional<PointerLog> log;
    if (pointerLog && !log.emplace(*pointerLog).IsOpen())
        session.AddProblem("cannot write " + pointerLog->string());
    if (session.Problems().empty() && session.Start()) {
        Player player(session);
        const auto record = [&log] {
            if (log)
                log->Record();
        };
        if (PlayUntil(session, player, [] { return Session::Controller() != nullptr; }, record)) {
            outcome.fromLevel = SavedLevel();
            const int target = outcome.fromLevel + count;
            outcome.ok =
                PlayUntil(session, player, [target] { return SavedLevel() >= target && AtHomeAtRest(); }, record);
        }
        outcome.level = SavedLevel();
        outcome.coins = SavedCoins();
        outcome.tapped = player.Tapped();
    }
    session.Stop();
    outcome.problems = session.Problems();
    outcome.ok = outcome.ok && outcome.problems.empty();
    return outcome;
}

TourOutcome Tour(const SessionOptions& options, const fs::path& shots) {
    // A screen is pictured once it has shown for this long, when its opening animation is over.
    static constexpr double SettleSeconds = 0.6;
    static constexpr int TourLevels = 3;
    TourOutcome outcome;
    SessionOptions drawing = options;
    drawing.draws = true;
    Session session(drawing);
    std::error_code error;
    fs::create_directories(shots, error);
    if (session.Start()) {
        Player player(session);
        std::map<std::string, bool> pictured;
        std::string showing;
        double since = 0;
        const auto picture = [&] {
            const std::string now = Showing();
            if (now != showing) {
                showing = now;
                since = session.Seconds();
            }
            if (pictured[showing] || session.Seconds() - since < SettleSeconds)
                return;
            pictured[showing] = true;
            const fs::path file = shots / FileName(static_cast<int>(outcome.shots.size()) + 1, showing);
            if (session.ShootNextFrame(file))
                outcome.shots.push_back(file);
        };
        int target = 0;
        outcome.ok = PlayUntil(
                         session, player, [] { return Session::Controller() != nullptr; }, picture) &&
                     (target = SavedLevel() + TourLevels,
                      PlayUntil(session, player, [&] { return SavedLevel() >= target && AtHomeAtRest(); }, picture));
    }
    session.Stop();
    outcome.problems = session.Problems();
    outcome.ok = outcome.ok && outcome.problems.empty();
    return outcome;
}

} // namespace Playtest
