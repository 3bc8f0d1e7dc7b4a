// The monkey: its balance ledger on a data folder of its own, and a short run that a seed repeats in a process of
// its own, as the command runs it.
#include "data/save/SavaDataInitializer.h"
#include "data/save/SaveData.h"
#include "data/save/Savers.h"
#include "platform/DataFolder.h"
#include "platform/EventLog.h"
#include "playtest/driver/BalanceWatch.h"
#include "playtest/driver/Monkey.h"
#include "support/Folders.h"

#include <cstdlib>
#include <fmt/format.h>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Testing {
namespace {

namespace fs = std::filesystem;

// Each test works on a folder of its own. The data folder setting is shared by the whole process,
// so a test that opens the saves must not leave it set for the next one.
class MonkeyTest : public ::testing::Test {
protected:
    void SetUp() override { data = FreshFolder("playtest-monkey"); }
    void TearDown() override {
        // The setting is dropped before the folder goes, so the process is not left pointing at a
        // deleted directory.
        Platform::DataFolder::Set(std::nullopt);
        fs::remove_all(data);
    }
    // The game's savers on the folder, as a start of the game sets them up.
    void OpenSaves() {
        // The folder has to be set first, because the start-up calls and the savers after it are
        // meant to work there. Resetting the three savers drops the instances an earlier test may
        // have left, with the balances they held.
        Platform::DataFolder::Set(data);
        Game::SaveData::SaveData::RuntimeInitializeOnLoad();
        Game::SaveData::SavaDataInitializer::Initialize();
        Game::SaveData::CoinDataSaver::ResetInstance();
        Game::SaveData::GemDataSaver::ResetInstance();
        Game::SaveData::PlayerDataSaver::ResetInstance();
    }
    Playtest::SessionOptions Options() const {
        Playtest::SessionOptions options;
        options.dataDir = data;
        options.assets = ShippedAssets();
        return options;
    }

    fs::path data;
};

using Game::SaveData::CoinDataSaver;
using Game::SaveData::GemDataSaver;
using Game::SaveData::PlayerDataSaver;

// Writes straight to the event log, so a test can pair a balance change with a matching event, a
// wrong one or none at all.
void Analytics(const char* event, Platform::EventLog::Fields fields) {
    Platform::EventLog::Append("analytics", event, fields);
}

TEST_F(MonkeyTest, ABalanceMovesOnlyWithItsEvent) {
    // One change to a balance, and whether the events logged with it account for it in full.
    struct Case {
        const char* what;
        std::function<void()> change;
        bool explained;
    };
    // The changes touch the savers' data in memory and never call Save. An event must match in
    // amount as well as in kind: 20 coins gained with 10 reported leaves 10 unexplained.
    const Case cases[] = {
        {"coins granted", [] { CoinDataSaver::Instance().Data().Coin += 10, Analytics("give_coin", {{"num", "10"}}); },
         true},
        {"coins spent", [] { CoinDataSaver::Instance().Data().Coin -= 5, Analytics("use_coin", {{"num", "5"}}); },
         true},
        {"coins as a reward",
         [] {
             CoinDataSaver::Instance().Data().Coin += 7;
             Analytics("give_reward", {{"rewardType", "Coin"}, {"amount", "7"}});
         },
         true},
        {"coins from nowhere", [] { CoinDataSaver::Instance().Data().Coin += 10; }, false},
        {"coins granted twice, reported once",
         [] { CoinDataSaver::Instance().Data().Coin += 20, Analytics("give_coin", {{"num", "10"}}); }, false},
        {"a crash report's echo is no grant",
         [] {
             // The same event name and number as a real grant, logged under "crash" instead of
             // "analytics", must not count.
             CoinDataSaver::Instance().Data().Coin += 10;
             Platform::EventLog::Append("crash", "give_coin", {{"num", "10"}});
         },
         false},
        {"gems spent",
         [] { GemDataSaver::Instance().Data().Gem -= 50, Analytics("gem_status", {{"status", "use"}, {"num", "50"}}); },
         true},
        {"gems lost silently", [] { GemDataSaver::Instance().Data().Gem -= 50; }, false},
        {"a hint as a reward",
         [] {
             PlayerDataSaver::Instance().Data().HintNum += 1;
             Analytics("give_reward", {{"rewardType", "Hint"}, {"amount", "1"}});
         },
         true},
        {"a hint used", [] { PlayerDataSaver::Instance().Data().HintNum -= 1, Analytics("use_hint", {}); }, true},
        {"a paint from nowhere", [] { PlayerDataSaver::Instance().Data().PaintNum += 3; }, false},
    };
    OpenSaves();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The saves stay open across the cases and their balances carry on, so each case gets a
        // new watch whose Begin takes the present state as its start. Otherwise the 10 coins from
        // nowhere would also fail the cases after them.
        Playtest::BalanceWatch watch(data);
        watch.Begin();
        c.change();
        // Even an unexplained change passes at second 0. The second call puts the same change at
        // the end of the grace, where a returned value means a problem was found.
        EXPECT_FALSE(watch.Check(0)) << "within the grace an event may still come";
        EXPECT_EQ(watch.Check(Playtest::BalanceWatch::GraceSeconds).has_value(), !c.explained);
    }
}

TEST_F(MonkeyTest, ARotatedEventFileLosesNoGrant) {
    OpenSaves();
    Playtest::BalanceWatch watch(data);
    watch.Begin();
    CoinDataSaver::Instance().Data().Coin += 10;
    Analytics("give_coin", {{"num", "10"}});
    // The file passes its size and starts again; the grant now lies in the older one.
    const std::string padding(Platform::EventLog::MaxBytes, 'x');
    // The text alone is MaxBytes long, so the entry around it takes the file past its limit. The
    // small entry after it is then logged with the limit already passed.
    Analytics("padding", {{"text", padding}});
    Analytics("padding", {});
    EXPECT_FALSE(watch.Check(Playtest::BalanceWatch::GraceSeconds));
    // Proves that the file really was rotated; without this the check above could pass with the
    // grant still in the current file.
    EXPECT_TRUE(fs::exists(data / "events.1.jsonl"));
}

// What a run did, as text: where it got to and every act it made.
std::string Summary(const Playtest::MonkeyOutcome& outcome) {
    // This text is what two runs are compared by, so a difference shows only in what is written
    // here. The problems and the game seconds are left out.
    std::string text =
        fmt::format("ok {} level {} to {} restarts {}", outcome.ok, outcome.fromLevel, outcome.level, outcome.restarts);
    for (const auto& [act, count] : outcome.acts)
        text += fmt::format(" {} {}", act, count);
    for (Game::GameController::State state : outcome.flows)
        text += fmt::format(" {}", Game::GameController::StateName(state));
    return text;
}

// A run as the command makes it: in a process of its own, whose summary comes back through a file.
std::string RunAlone(const Playtest::SessionOptions& options, const Playtest::MonkeyOptions& monkey,
                     const fs::path& summary) {
    // The child starts as a copy of this process but shares no memory with it afterwards, so
    // nothing the run changes in static state reaches the parent or the next run.
    const pid_t child = ::fork();
    if (child == 0) {
        // The stream is a temporary, closed and flushed at the end of this statement. That matters
        // because _Exit flushes no streams; it also skips exit handlers and static destructors,
        // and keeps the child from going on with the remaining tests.
        std::ofstream(summary) << Summary(Playtest::Monkey(options, monkey));
        std::_Exit(0);
    }
    // The wait comes before the read, so the file is complete by then. A child that dies before
    // writing leaves nothing to read, and the result is an empty string.
    int status = 0;
    ::waitpid(child, &status, 0);
    std::ifstream in(summary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(MonkeyTest, ItGetsIntoTheGameAndASeedRepeatsTheRun) {
    Playtest::MonkeyOptions monkey;
    monkey.seed = 7;
    monkey.minutes = 2;
    // This run stays in the test's own process, so its outcome can be checked field by field. Two
    // minutes of play must show as at least 120 game seconds.
    const Playtest::MonkeyOutcome first = Playtest::Monkey(Options(), monkey);
    ASSERT_TRUE(first.ok) << ::testing::PrintToString(first.problems);
    EXPECT_GE(first.gameSeconds, 120);
    EXPECT_GT(first.level, first.fromLevel) << "real moves clear levels";
    EXPECT_GT(first.acts.size(), 3u) << "and chaos of several kinds happened";
    EXPECT_TRUE(first.flows.contains(Game::GameController::State::Game));

    // Each repeat starts on an empty data folder. On a shared one the second run would begin from
    // the levels and balances saved by the first, and the same seed would play differently.
    Playtest::SessionOptions once = Options();
    Playtest::SessionOptions twice = Options();
    once.dataDir = data / "once";
    twice.dataDir = data / "twice";
    fs::create_directories(once.dataDir);
    fs::create_directories(twice.dataDir);
    const std::string a = RunAlone(once, monkey, data / "once.txt");
    // Two failed children would both give empty text and compare equal, so the first summary must
    // hold something.
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, RunAlone(twice, monkey, data / "twice.txt"));
}

} // namespace
} // namespace Testing
