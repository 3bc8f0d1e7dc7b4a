/*
 * Fills the data folder a monkey run starts from: the remote switches go in as a file, then,
 * unless the save is "new", the game is booted to its home, its records are changed through the
 * savers, and it is stopped again. The name tables serve both the checks of a name and the lookup
 * of its switches. Any problem on the way, even one logged while stopping, makes the preparation
 * fail.
 */
#include "playtest/driver/MonkeySetup.h"

#include "data/save/Savers.h"
#include "home/FullHome.h"
#include "home/MyHouseHelper.h"

#include <algorithm>
#include <fstream>

namespace Playtest::MonkeySetup {
namespace {

struct Config {
    const char* name;
    const char* json; // empty: no file
};
// Every remote switch that turns a feature on, for "all".
constexpr Config Configs[] = {
    {"default", ""},
    {"preset1", R"({"preset1":"1"})"},
    {"preset2", R"({"preset2":"1"})"},
    {"preset3", R"({"preset3":"1"})"},
    {"all", R"({"blockcolor":"1","storage":"1","rsltreward1":"1","rsltreward2":"1","inststage":"1",)"
            R"("instbfrslt":"1","hintanim":"1","stepreward":"1","dcreward":"1","timelimit":"1","audioad":"1",)"
            R"("tutcolor":"1"})"},
};

constexpr const char* Saves[] = {"new", "mid", "finished"};

// Half way along the road: two houses open and coins to spend on them.
constexpr int MidLevel = 60;
constexpr int MidCoins = 3000;
// Past the last level of the road, everything bought, and coins left over.
constexpr int FinishedLevel = 205;
constexpr int FinishedCoins = 20000;

using Game::SaveData::CoinDataSaver;
using Game::SaveData::MyHouseDataSaver;
using Game::SaveData::PlayerDataSaver;

void SetProgress(int level, int coins) {
    PlayerDataSaver::Instance().Data().Level = level;
    PlayerDataSaver::Instance().Data().HomePuzzleCheckedLevel = level;
    PlayerDataSaver::Instance().Save();
    CoinDataSaver::Instance().Data().Coin = coins;
    CoinDataSaver::Instance().Save();
}

// Works on the running game's own savers, so it is called only once the session stands at its
// home. A name without a branch here changes nothing, so a new entry in Saves needs one too.
void MakeSave(const std::string& save) {
    if (save == "mid") {
        SetProgress(MidLevel, MidCoins);
        // Unlocks only below two, so a home that already has its second house gets no third.
        if (Game::MyHouseHelper::Instance().GetUnlockHouseCount() < 2)
            Game::MyHouseHelper::Instance().UnlockHouse();
    } else if (save == "finished") {
        SetProgress(FinishedLevel, FinishedCoins);
        HomeTest::FurnishEverything(HomeTest::LoadShippedMasters());
        MyHouseDataSaver::Instance().Save();
    }
}

bool AtHome() {
    const Game::GameController* controller = Session::Controller();
    return controller && controller->CurrentState() == Game::GameController::State::Home;
}

} // namespace

bool IsConfig(const std::string& config) {
    return std::ranges::any_of(Configs, [&](const Config& c) { return config == c.name; });
}

bool IsSave(const std::string& save) {
    return std::ranges::any_of(Saves, [&](const char* s) { return save == s; });
}

// Gives nothing both for "default", whose text is empty, and for a name not in the table; IsConfig
// tells the two apart.
std::optional<std::string> RemoteConfig(const std::string& config) {
    for (const Config& c : Configs)
        if (config == c.name && *c.json)
            return c.json;
    return std::nullopt;
}

bool Prepare(const SessionOptions& options, const std::string& config, const std::string& save,
             std::vector<std::string>& problems) {
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // boot below.
    if (const std::optional<std::string> json = RemoteConfig(config))
        std::ofstream(options.dataDir / "remote-config.json") << *json;
    if (save == "new")
        return true;
    // The game boots to its home, which has loaded every record and set the houses up; then the records change.
    constexpr double BootSeconds = 120;
    Session session(options);
    bool ok = session.Start();
    while (ok && !AtHome() && session.Problems().empty() && session.Seconds() < BootSeconds)
        session.Frame();
    ok = ok && AtHome() && session.Problems().empty();
    if (ok)
        MakeSave(save);
    else
        session.AddProblem("the game did not reach its home to make the " + save + " save (" + Session::Where() + ")");
    // Stopped before its problems are read, so errors logged during the shutdown count, and the
    // folder's lock is free for the run's own session.
    session.Stop();
    problems.insert(problems.end(), session.Problems().begin(), session.Problems().end());
    return ok && problems.empty();
}

} // namespace Playtest::MonkeySetup
