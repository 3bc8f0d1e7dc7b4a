// A level that fails on the real game, played by pointer on the virtual clock: the clock running out under the
// first preset, a bomb going off, and the pause dialog in a level and at home, with the saves read again after a
// restart.
#include "GameRunFixture.h"
#include "data/Global.h"
#include "services/economy/CoinUtils.h"
#include "services/economy/LivesUtils.h"

namespace Testing {
namespace {

int Lives() { return Game::LivesUtils::GetLivesInfo().Lives(); }
int Gems() { return Game::GemUtils::GetGem(); }

// Saves at once instead of leaving the new sum in memory, so that a later restart has it to read.
void SetGems(int gems) {
    auto& saver = Game::SaveData::GemDataSaver::Instance();
    saver.Data().Gem = gems;
    saver.Save();
}

// Three rooms, each with a bomb that counts down from the stage's first move.
Game::Master::LevelMaster BombsOfThree(int seconds) {
    // The bombs are added to whatever gimmicks the rooms already have, and each gets the same
    // time, so they run out together.
    Game::Master::LevelMaster level = RowOfRooms(3);
    for (auto& block : *level.Blocks)
        block.Gimmicks->push_back({.Type = 4, .Param = seconds});
    return level;
}

// Drives the game up to a failure and back out of it. A test calls StartLevel, then MakeFirstMove
// to set the clocks going, then waits for the failing state. An ASSERT that fails inside one of
// these helpers ends the helper but not the test that called it.
class Failure : public GameRun {
protected:
    // One room placed by pointer, which starts the stage's clock and its bombs; the hand leaves it there.
    void MakeFirstMove() {
        Game::Stage& stage = *Controller()->Stage();
        Playtest::StagePlayer player(*host, stage, Game::CameraSystem::Instance()->Camera());
        ASSERT_TRUE(RunUntil([&] {
            const auto& blocks = stage.BlockCollection().Blocks();
            // Looked at before the hand moves again, so the hand stops with the first room that is
            // fixed. A stage that already has a fixed room gets no move at all.
            if (std::any_of(blocks.begin(), blocks.end(), [](const Game::Block* b) { return b->IsFixed(); }))
                return true;
            player.Tick();
            return false;
        })) << player.Problem();
    }
    // Starts level 2 (two rooms, 60 s) under the remote configuration given, and waits for play.
    void StartLevel(const std::string& remoteConfig, std::function<void()> prepare = {}) {
        // Written before the start, so that the run begins under this configuration.
        WriteRemoteConfig(remoteConfig);
        // The callback keeps its own copy of prepare. An empty std::function throws when called,
        // hence the test before the call.
        Start("", State::LoadLevel, [prepare] {
            Player().Level = 2;
            if (prepare)
                prepare();
        });
        ASSERT_TRUE(RunUntilState(State::Game));
    }
    // A new start of the program, on the clock where the last one stopped, as the wall clock would be.
    void Restart() {
        // The time is read before the stop and set again after the start, so that no time seems to
        // pass between the runs for anything reckoned by the clock, and lives can be compared
        // exactly.
        const Engine::Ticks now = host->Clock().UtcNow();
        Stop();
        Start();
        host->Clock().SetUtc(now);
        ASSERT_TRUE(RunUntil([] { return Controller() != nullptr; }));
    }
    // 3720 frames, which at 60 frames a second is 62 s: a stage or a continue of 60 s with two
    // seconds to spare.
    static constexpr int MinuteOfFrames = 60 * 62;
};

TEST_F(Failure, UnderTheFirstPresetTimeUpTakesALifeAndGemsBuyItBackWithAMinuteUntilTheyRunShort) {
    // A continue costs 900 here: the first takes 1000 gems down to 100, and those cannot pay for a
    // second.
    StartLevel(R"({"preset1":"1"})", [] { SetGems(1000); });
    MakeFirstMove();
    ASSERT_TRUE(RunUntilState(State::TimeUp, MinuteOfFrames));
    // The life is gone as soon as time is up, before a button of the dialog is pressed.
    EXPECT_EQ(Lives(), 4);

    TapWhenShown("UITimeUp", "Continue");
    ASSERT_TRUE(RunUntilState(State::Game));
    EXPECT_EQ(Gems(), 100);
    EXPECT_EQ(Lives(), 5) << "the life comes back";
    // Taken in the frame in which play is seen to resume, so the difference below measures the
    // added time alone, give or take 0.2 s.
    const double resumed = Engine::Time::Now();
    ASSERT_TRUE(RunUntilState(State::TimeUp, MinuteOfFrames));
    EXPECT_NEAR(Engine::Time::Now() - resumed, Game::Global::ContinueAddTime, 0.2) << "a minute more, no more";
    EXPECT_EQ(Lives(), 4);

    // With 100 gems left the same button opens the shop instead of resuming. Closing the shop must
    // lead back to the dialog, not into the level.
    TapWhenShown("UITimeUp", "Continue");
    TapWhenShown("UIShop", "Close");
    EXPECT_EQ(Gems(), 100) << "too few gems open the shop and spend nothing";
    EXPECT_EQ(Controller()->CurrentState(), State::TimeUp) << "the dialog waits again";
    EXPECT_TRUE(errors.empty()) << errors.front();

    // The restart shows that the saves agree with what was seen: the 900 gems stay spent, and the
    // life given back by the continue is lost again to the second time-up.
    Restart();
    EXPECT_EQ(Gems(), 100);
    EXPECT_EQ(Lives(), 4);
}

TEST_F(Failure, TheFailOfferBoughtAtTimeUpGivesTheLifeAMinuteAndItsGoods) {
    StartLevel(R"({"timelimit":"1"})");
    MakeFirstMove();
    ASSERT_TRUE(RunUntilState(State::TimeUp, MinuteOfFrames));
    ASSERT_EQ(Lives(), 4);
    // Read before the purchase, because the checks compare differences and do not depend on what a
    // new player starts with.
    const int gems = Gems(), hints = Player().HintNum, timeBoosters = Player().TimeBoosterNum;
    TapWhenShown("UITimeUp", "FailOffer");
    TapWhenShown("UIStoreSheet", "Buy");
    ASSERT_TRUE(RunUntilState(State::Game));
    EXPECT_EQ(Lives(), 5);
    EXPECT_EQ(Gems(), gems + 2400) << "the offer's goods, once";
    EXPECT_EQ(Player().HintNum, hints + 1);
    EXPECT_EQ(Player().TimeBoosterNum, timeBoosters + 1);
    const double resumed = Engine::Time::Now();
    ASSERT_TRUE(RunUntilState(State::TimeUp, MinuteOfFrames));
    EXPECT_NEAR(Engine::Time::Now() - resumed, Game::Global::ContinueAddTime, 0.2);
    EXPECT_TRUE(errors.empty()) << errors.front();
    // If the goods were handed out again on loading, the gems would now stand 4800 above the old
    // sum instead of 2400.
    Restart();
    EXPECT_EQ(Gems(), gems + 2400);
    EXPECT_EQ(Player().HintNum, hints + 1);
}

TEST_F(Failure, GivingUpAfterTimeUpRetriesWhileALifeIsLeftAndGoesHomeWithoutOne) {
    struct Case {
        int lives;
        const char* button;
        State next;
    };
    // Time-up takes one life first, so 5 becomes 4 and the level loads again, while 1 becomes 0
    // and the game goes home. Both buttons of the dialog lead the same way.
    for (const Case& c : {Case{5, "Retry", State::LoadLevel}, Case{5, "Close", State::LoadLevel},
                          Case{1, "Retry", State::LoadHome}, Case{1, "Close", State::LoadHome}}) {
        SCOPED_TRACE(testing::Message() << c.lives << " lives, " << c.button);
        const int lives = c.lives;
        // Lives are set afresh for each case, so what the case before left in the saves does not
        // matter.
        StartLevel(R"({"timelimit":"1"})", [lives] { Game::LivesUtils::SetLives(lives); });
        MakeFirstMove();
        ASSERT_TRUE(RunUntilState(State::TimeUp, MinuteOfFrames));
        TapWhenShown("UITimeUp", "Close");
        TapWhenShown("UILifeConsume", c.button);
        ASSERT_TRUE(RunUntilState(c.next));
        EXPECT_EQ(Lives(), c.lives - 1) << "the life taken at time-up stays taken";
        Restart();
        EXPECT_EQ(Lives(), c.lives - 1);
        // Restart leaves the game running, and the next case begins with a start of its own.
        Stop();
    }
}

TEST_F(Failure, ABombThatGoesOffIsDefusedByAVideoOrTheFailOfferOrRetriedAndNeverCostsALife) {
    // The stage is written before the list that names it, and both before the start. Both entries
    // hold the same stage, so level 2 is sure to have the bombs.
    WriteStage("BombsOfThree", BombsOfThree(5));
    WriteList(R"({"Levels":[{"Stage":"","Stages":["BombsOfThree"],"Times":[60],"IsHard":false},
                            {"Stage":"","Stages":["BombsOfThree"],"Times":[60],"IsHard":false}]})");
    StartLevel("{}");
    MakeFirstMove();
    ASSERT_TRUE(RunUntilState(State::BombExploded, 60 * 10));

    TapWhenShown("UIBombExploded", "Continue", 60 * 4);
    ASSERT_TRUE(RunUntilState(State::Game, 60 * 6)) << "the video plays to its end";
    // 1200 frames are about 20 s, well past the 5 s the bombs began with. Had the video merely put
    // back those 5 s, they would have gone off by now.
    runtime->RunFrames(60 * 20);
    EXPECT_EQ(Controller()->CurrentState(), State::Game) << "the bombs have a minute more";

    // Together with the 1200 frames above this allows 4800, about 80 s, which covers the added
    // minute.
    ASSERT_TRUE(RunUntilState(State::BombExploded, 60 * 60));
    const int gems = Gems();
    TapWhenShown("UIBombExploded", "FailOffer", 60 * 4);
    TapWhenShown("UIStoreSheet", "Buy");
    ASSERT_TRUE(RunUntilState(State::Game));
    EXPECT_EQ(Gems(), gems + 2400) << "the offer's goods";
    runtime->RunFrames(60 * 20);
    EXPECT_EQ(Controller()->CurrentState(), State::Game) << "and a minute more for the bombs";

    ASSERT_TRUE(RunUntilState(State::BombExploded, 60 * 60));
    TapWhenShown("UIBombExploded", "Close", 60 * 4);
    // Closing is a retry: the level loads again and play begins, with lives still full.
    ASSERT_TRUE(RunUntilState(State::LoadLevel));
    ASSERT_TRUE(RunUntilState(State::Game));
    EXPECT_EQ(Lives(), Game::LivesUtils::FullLivesCount);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Failure, TheLevelsPauseDialogCostsALifeOnlyOnceATimedStagesClockRunsAndOnlyWhenConfirmed) {
    struct Case {
        const char* name;
        const char* remoteConfig;
        bool firstMove;
        const char* button;
        const char* confirm; // none: it goes at once
        State next;
        int lives;
    };
    // Lives drop to 4 in the two confirmed rows alone. There the stage is timed, its clock has
    // been started by a move and the player has agreed; each other row lacks at least one of
    // these.
    const Case cases[] = {
        {"retry before the first move", R"({"timelimit":"1"})", false, "Retry", nullptr, State::LoadLevel, 5},
        {"retry without a limit", "{}", true, "Retry", nullptr, State::LoadLevel, 5},
        {"home without a limit", "{}", true, "Home", nullptr, State::LoadHome, 5},
        {"retry declined", R"({"timelimit":"1"})", true, "Retry", "Close", State::Game, 5},
        {"retry confirmed", R"({"timelimit":"1"})", true, "Retry", "Retry", State::LoadLevel, 4},
        {"home declined", R"({"timelimit":"1"})", true, "Home", "Close", State::Game, 5},
        {"home confirmed", R"({"timelimit":"1"})", true, "Home", "Leave", State::LoadHome, 4},
        {"resume", R"({"timelimit":"1"})", true, "Resume", nullptr, State::Game, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartLevel(c.remoteConfig);
        if (c.firstMove)
            MakeFirstMove();
        // The configuration decides which header the level shows, and the settings button has to
        // be looked for in that one.
        const std::string header = std::string(c.remoteConfig) == "{}" ? "UIHeader" : "UIHeaderV2";
        TapWhenShown(header, "SettingButton");
        ASSERT_TRUE(RunUntilState(State::Setting));
        TapWhenShown("UISetting", c.button);
        if (c.confirm)
            TapWhenShown("UILifeConsume", c.confirm);
        ASSERT_TRUE(RunUntilState(c.next));
        EXPECT_EQ(Lives(), c.lives);
        EXPECT_TRUE(errors.empty()) << errors.front();
        Stop();
        // A fresh fixture for each case, since a life lost in one would spoil the 5 expected by
        // the next. The SetUp after the last case is matched by the TearDown that the test
        // framework calls itself.
        TearDown();
        SetUp();
    }
}

TEST_F(Failure, TheSettingsAtHomeStoreTheirSwitchesLeadToTheAdRemovalAndBackHome) {
    Start();
    ASSERT_TRUE(RunUntilState(State::Home));
    TapWhenShown("UIHome", "Settings");
    ASSERT_TRUE(RunUntilState(State::HomeSetting));
    EXPECT_EQ(Find("UISetting", "Resume"), nullptr) << "no level to resume";
    // Pressed once, so music ends up off. Sound is left alone and must still be on after the
    // restart, which shows that the two switches are stored apart.
    TapWhenShown("UISetting", "Music");
    TapWhenShown("UISetting", "NoAds");
    TapWhenShown("UINoAds", "Close");
    ASSERT_TRUE(RunUntilState(State::Home)) << "the offer runs to its end first";
    // Closing the offer led home and not back to the settings, so they are opened a second time to
    // try their own way out.
    TapWhenShown("UIHome", "Settings");
    TapWhenShown("UISetting", "Close");
    ASSERT_TRUE(RunUntilState(State::Home));
    EXPECT_TRUE(errors.empty()) << errors.front();
    Restart();
    EXPECT_FALSE(Game::SaveData::SettingDataSaver::Instance().Data().Music);
    EXPECT_TRUE(Game::SaveData::SettingDataSaver::Instance().Data().Sound);
}

} // namespace
} // namespace Testing
