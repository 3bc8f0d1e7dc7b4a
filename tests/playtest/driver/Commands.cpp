#include "playtest/driver/Commands.h"

#include "data/save/Savers.h"
#include "playtest/driver/Player.h"
#include "playtest/driver/PointerLog.h"
#include "playtest/driver/ScreenReader.h"
#include "playtest/driver/SpareScreens.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>
#include <fstream>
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
// `watch` runs after every frame; while it answers false the player keeps its hands still.
bool PlayUntil(Session& session, Player& player, const std::function<bool()>& done,
               const std::function<bool()>& watch = {}) {
    bool acting = true;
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
        if (acting && !player.Tick())
            return false;
        session.Frame();
        acting = !watch || watch();
    }
    return false;
}

// "LoadLevel" as "load-level"; a screen's "UI" prefix is dropped.
std::string Plain(std::string_view name) {
    if (name.starts_with("UI") && name.size() > 2 && std::isupper(static_cast<unsigned char>(name[2])))
        name.remove_prefix(2);
    std::string plain;
    for (std::size_t k = 0; k < name.size(); ++k) {
        const auto c = static_cast<unsigned char>(name[k]);
        if (std::isupper(c) && k > 0 && std::islower(static_cast<unsigned char>(name[k - 1])))
            plain += '-';
        plain += std::isalnum(c) ? static_cast<char>(std::tolower(c)) : '-';
    }
    return plain;
}

// What a picture shows: the boot, else the screen on top, else the state of the board under no screen.
std::string Showing() {
    const Game::GameController* controller = Session::Controller();
    if (!controller)
        return "boot";
    if (const std::optional<std::string> screen = ScreenReader::TopScreen())
        return Plain(*screen);
    return Plain(Game::GameController::StateName(controller->CurrentState()));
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
            return true;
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
    static constexpr double SettleSeconds = 0.3;
    // The first levels of the road as it stands, then from fresh folders under the remote switches that bring
    // other screens: timed levels with the time booster, and a hint spent and then shopped for, and the paint
    // lists with the paint aid.
    struct Pass {
        const char* folder;
        const char* remoteConfig;
        int levels;
        std::vector<std::string> explore;
        bool spareScreens; // then the screens no flow shows
    };
    const Pass passes[] = {
        {"", "", 3, {}, true},
        {"timed", R"({"timelimit":"1"})", 3, {"HintButton", "HintButton"}, false},
        {"paint", R"({"lvptn":"18"})", 3, {}, false},
    };
    TourOutcome outcome;
    std::error_code error;
    fs::create_directories(shots, error);
    std::map<std::string, bool> pictured;
    for (const Pass& pass : passes) {
        SessionOptions drawing = options;
        drawing.draws = true;
        if (*pass.folder) {
            drawing.dataDir = options.dataDir / pass.folder;
            fs::remove_all(drawing.dataDir, error);
            fs::create_directories(drawing.dataDir, error);
            std::ofstream(drawing.dataDir / "remote-config.json") << pass.remoteConfig;
        }
        Session session(drawing);
        bool ok = false;
        if (session.Start()) {
            Player player(session);
            player.Explore(pass.explore);
            std::string showing;
            double since = 0;
            // Each new sight is pictured before the player touches anything.
            const auto picture = [&] {
                const std::string now = Showing();
                if (now != showing) {
                    showing = now;
                    since = session.Seconds();
                }
                if (pictured[showing])
                    return true;
                // The boot view has no opening animation and goes on by itself within a few frames.
                const double settle = showing.starts_with("boot") ? 0 : SettleSeconds;
                if (session.Seconds() - since < settle)
                    return false;
                pictured[showing] = true;
                const fs::path file = shots / fmt::format("{:02}-{}.png", outcome.shots.size() + 1, showing);
                if (session.ShootNextFrame(file))
                    outcome.shots.push_back(file);
                return false;
            };
            int target = 0;
            ok = PlayUntil(
                     session, player, [] { return Session::Controller() != nullptr; }, picture) &&
                 (target = SavedLevel() + pass.levels,
                  PlayUntil(
                      session, player, [&] { return SavedLevel() >= target && AtHomeAtRest(); }, picture)) &&
                 (!pass.spareScreens || VisitSpareScreens(session, picture));
        }
        session.Stop();
        for (const std::string& problem : session.Problems())
            outcome.problems.push_back(*pass.folder ? fmt::format("{}: {}", pass.folder, problem) : problem);
        if (!ok || !outcome.problems.empty())
            return outcome;
    }
    outcome.ok = true;
    return outcome;
}

} // namespace Playtest
