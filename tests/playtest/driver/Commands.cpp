#include "playtest/driver/Commands.h"

#include "data/save/Savers.h"
#include "playtest/driver/Gallery.h"
#include "playtest/driver/Player.h"
#include "playtest/driver/PointerLog.h"
#include "playtest/driver/ScreenReader.h"
#include "playtest/driver/SpareScreens.h"
#include "services/economy/CoinUtils.h"
#include "services/economy/DailyRules.h"
#include "services/economy/LocalDate.h"
#include "ui/house/UIAddRoom.h"
#include "ui/house/UIColorMode.h"
#include "ui/house/UIHomeBlockScroll.h"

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
        if (!session.GoesOn())
            return false;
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

namespace {

// Pictures each new sight once, before the player touches anything; a sight is the screen on top, or the state
// under no screen.
class Photographer {
public:
    // A screen is pictured once it has shown for this long, when its opening animation is over.
    static constexpr double SettleSeconds = 0.3;

    Photographer(fs::path shots, std::vector<fs::path>& taken) : _shots(std::move(shots)), _taken(taken) {}

    // Runs after every frame; false while the player must keep still for a picture.
    bool Watch(Session& session) {
        const std::string now = Showing();
        if (now != _showing) {
            _showing = now;
            _since = session.Seconds();
        }
        if (_pictured[_showing])
            return true;
        if (session.Seconds() - _since < SettleFor(_showing))
            return false;
        _pictured[_showing] = true;
        const fs::path file = _shots / fmt::format("{:02}-{}.png", _taken.size() + 1, _showing);
        if (session.ShootNextFrame(file))
            _taken.push_back(file);
        return false;
    }
    // Pictures a sight the screen on top does not name (a screen in a second state, or under a tutorial) once it
    // has shown for SettleSeconds; false while the player must keep still for it.
    bool TakeWhenSettled(Session& session, const std::string& sight, bool showing, double settle = SettleSeconds) {
        if (Pictured(sight))
            return true;
        if (!showing) {
            _settling.erase(sight);
            return true;
        }
        const double since = _settling.try_emplace(sight, session.Seconds()).first->second;
        if (session.Seconds() - since < settle)
            return false;
        _pictured[sight] = true;
        const fs::path file = _shots / fmt::format("{:02}-{}.png", _taken.size() + 1, sight);
        if (session.ShootNextFrame(file))
            _taken.push_back(file);
        return false;
    }
    // Only a sight whose picture was taken counts; one merely seen is still waiting to settle.
    bool Pictured(const std::string& sight) const {
        const auto it = _pictured.find(sight);
        return it != _pictured.end() && it->second;
    }

private:
    static double SettleFor(const std::string& sight) {
        // The boot view has no opening animation and goes on by itself within a few frames.
        if (sight.starts_with("boot"))
            return 0;
        // A booster's caption swells in after its tile and stands whole at 0.6 s.
        if (sight == "time-booster" || sight == "paint")
            return 0.7;
        return SettleSeconds;
    }

    fs::path _shots;
    std::vector<fs::path>& _taken;
    std::map<std::string, bool> _pictured;
    std::map<std::string, double> _settling;
    std::string _showing;
    double _since = 0;
};

// A fresh data folder of the tour's own beside the one it was given, under its own remote switches.
SessionOptions FreshLeg(const SessionOptions& drawing, const std::string& name, const std::string& remoteConfig) {
    SessionOptions leg = drawing;
    leg.dataDir = drawing.dataDir / name;
    std::error_code error;
    fs::remove_all(leg.dataDir, error);
    fs::create_directories(leg.dataDir, error);
    if (!remoteConfig.empty())
        std::ofstream(leg.dataDir / "remote-config.json") << remoteConfig;
    return leg;
}

// A start link sends the hub's player to level 11, past the daily challenge's lock.
SessionOptions HubLeg(const SessionOptions& drawing, const std::string& name, const std::string& remoteConfig) {
    SessionOptions leg = FreshLeg(drawing, name, remoteConfig);
    leg.link = "plimvoke://vantrel/10";
    return leg;
}

bool TodayPlayed() { return Game::DailyChallengeUtils::IsTodayCompleted(); }

// Day after day on the session's clock: today's daily challenge from the calendar, and at each new day's first
// home visit after 17:00 the daily bonus, until the seventh day played pays the month's coins.
bool TourDailyRewards(const SessionOptions& drawing, Photographer& photographer, std::vector<std::string>& problems) {
    Session session(HubLeg(drawing, "tour-daily", ""));
    bool ok = false;
    if (session.Start()) {
        Player player(session);
        player.SetPreferred({"UIHome/Open"});
        const auto watch = [&] { return photographer.Watch(session); };
        const auto dayDone = [] { return TodayPlayed() && AtHomeAtRest(); };
        ok = PlayUntil(session, player, dayDone, watch);
        while (ok && Game::DailyChallengeUtils::GetCompletedDays().size() < 7) {
            // The next evening: a new challenge day, and a new bonus day from 17:00.
            Engine::VirtualClock& clock = session.Host().Clock();
            clock.SetUtc(Game::LocalDate::StartOfDay(Game::LocalDate::Now()) + Engine::TicksPerDay +
                         18 * Engine::TicksPerHour - clock.LocalOffset());
            ok = PlayUntil(session, player, dayDone, watch);
        }
        ok = ok && photographer.Pictured("daily-challenge-chest");
        if (!photographer.Pictured("daily-challenge-chest"))
            session.AddProblem("the month's chest never showed");
    }
    session.Stop();
    problems.insert(problems.end(), session.Problems().begin(), session.Problems().end());
    return ok && session.Problems().empty();
}

// Under the step-reward switch the home offers the ladder instead of the daily bonus.
bool TourStepReward(const SessionOptions& drawing, Photographer& photographer, std::vector<std::string>& problems) {
    Session session(HubLeg(drawing, "tour-step", R"({"stepreward":"1"})"));
    bool ok = false;
    if (session.Start()) {
        Player player(session);
        player.SetPreferred({"UIHome/StepReward"});
        const auto watch = [&] {
            if (photographer.Pictured("step-reward"))
                player.SetPreferred({});
            return photographer.Watch(session);
        };
        ok = PlayUntil(session, player, [&] { return photographer.Pictured("step-reward") && AtHomeAtRest(); }, watch);
    }
    session.Stop();
    problems.insert(problems.end(), session.Problems().begin(), session.Problems().end());
    return ok && session.Problems().empty();
}

// With coins to spend: the to-do list under its tutorial, with the notification reward of level 11 in it, the
// chooser of the first prop, the floor plan with its extensions, the room shop, the tray holding the room just bought
// under the placing tutorial, and the storage.
bool TourDecorating(const SessionOptions& drawing, Photographer& photographer, std::vector<std::string>& problems) {
    // The edit camera blends in after the move that brought it.
    constexpr double PlanSettleSeconds = 1.0;
    Session session(HubLeg(drawing, "tour-decorate", R"({"storage":"1"})"));
    bool ok = false;
    if (session.Start()) {
        Player player(session);
        bool coinsGiven = false;
        const auto state = [] { return Session::Controller()->CurrentState(); };
        const auto roomInTray = [] {
            const Game::UI::UIHomeBlockScroll* tray = Game::UI::UIHomeBlockScroll::Instance();
            return tray && tray->IsShown() && tray->ShownPlaceholders() > 0;
        };
        const auto roomsBought = [] {
            return Game::SaveData::MyHouseDataSaver::Instance().Data().UnlockBlockIDs.size();
        };
        const std::size_t roomsAtStart = roomsBought();
        const auto chooserShown = [] {
            const Game::UI::UIColorMode* chooser = Game::UI::UIColorMode::Instance();
            return chooser && chooser->IsShow();
        };
        // The leg keeps its own progress: the spare screens have pictured the room shop already.
        bool shopVisited = false;
        const auto decorated = [&] { return photographer.Pictured("storage") && AtHomeAtRest(); };
        const auto watch = [&] {
            if (!Session::Controller())
                return photographer.Watch(session);
            if (!std::exchange(coinsGiven, true))
                Game::CoinUtils::SaveCoin(5000, "tour");
            // The chooser comes under its tutorial; the plan once the camera has come down on it; the room just
            // bought waits in the tray once the shop has gone.
            const bool planInView =
                state() == State::FloorPlan && ScreenReader::TopScreen() != Game::UI::UIAddRoom::ScreenName;
            if (!photographer.TakeWhenSettled(session, "color-mode", chooserShown()) ||
                !photographer.TakeWhenSettled(session, "floor-plan", planInView && !roomInTray(), PlanSettleSeconds) ||
                !photographer.TakeWhenSettled(session, "floor-plan-tray", planInView && roomInTray()))
                return false;
            const bool trayPictured = photographer.Pictured("floor-plan-tray");
            shopVisited = shopVisited || ScreenReader::TopScreen() == Game::UI::UIAddRoom::ScreenName;
            if (chooserShown())
                player.SetPreferred({"UIColorMode/Confirm"});
            else if (!photographer.Pictured("color-mode"))
                player.SetPreferred({"UIHome/Upgrade", "UITodoList/Do"});
            else if (!shopVisited)
                player.SetPreferred(
                    {"UIHome/Upgrade", "UITodoList/FloorPlan2", "UITodoList/FloorPlan1", "UIFloorPlan/AddRoom"});
            else if (!trayPictured)
                player.SetPreferred({roomsBought() > roomsAtStart ? "UIAddRoom/Close" : "UIAddRoom/Buy"});
            else if (!photographer.Pictured("storage"))
                player.SetPreferred({"UIFloorPlan/Back", "UIHome/Upgrade", "UITodoList/Storage"});
            else
                player.SetPreferred({"UIStorage/Close", "UITodoList/Close"});
            return photographer.Watch(session);
        };
        ok = PlayUntil(session, player, decorated, watch);
    }
    session.Stop();
    problems.insert(problems.end(), session.Problems().begin(), session.Problems().end());
    return ok && session.Problems().empty();
}

} // namespace

TourOutcome Tour(const SessionOptions& options, const fs::path& shots) {
    // The first levels of the road as it stands, then from fresh folders under the remote switches that bring
    // other screens: timed levels with the time booster, and a hint spent and then shopped for, and the paint
    // lists with the paint aid; then the hub's rewards over a week, the to-do list and the decorating of a house.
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
    SessionOptions drawing = options;
    drawing.draws = true;
    std::error_code error;
    fs::create_directories(shots, error);
    Photographer photographer(shots, outcome.shots);
    for (const Pass& pass : passes) {
        Session session(*pass.folder ? FreshLeg(drawing, pass.folder, pass.remoteConfig) : drawing);
        bool ok = false;
        if (session.Start()) {
            Player player(session);
            player.Explore(pass.explore);
            const auto watch = [&] { return photographer.Watch(session); };
            int target = 0;
            ok = PlayUntil(
                     session, player, [] { return Session::Controller() != nullptr; }, watch) &&
                 (target = SavedLevel() + pass.levels,
                  PlayUntil(
                      session, player, [&] { return SavedLevel() >= target && AtHomeAtRest(); }, watch)) &&
                 (!pass.spareScreens ||
                  (VisitSpareScreens(session, watch) && Gallery::Picture(session, shots, outcome.shots)));
        }
        session.Stop();
        for (const std::string& problem : session.Problems())
            outcome.problems.push_back(*pass.folder ? fmt::format("{}: {}", pass.folder, problem) : problem);
        if (!ok || !outcome.problems.empty())
            return outcome;
    }
    outcome.ok = TourDailyRewards(drawing, photographer, outcome.problems) &&
                 TourStepReward(drawing, photographer, outcome.problems) &&
                 TourDecorating(drawing, photographer, outcome.problems);
    return outcome;
}

} // namespace Playtest
