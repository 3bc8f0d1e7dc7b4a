// The hub's rewards in the real game, played by pointer on the virtual clock: the step reward's free coins and
// ladder, the daily bonus at its 17:00 turn of the day, and the daily challenge's calendar, its level rows and its
// month chest. Each ends by starting the game again and reading the saves.
#include "GameRunFixture.h"
#include "engine/core/Input.h"
#include "services/economy/LivesUtils.h"
#include "services/economy/LocalDate.h"
#include "ui/hub/UIDailyBonus.h"
#include "ui/hub/UIDailyChallenge.h"
#include "ui/hub/UIDailyChallengeChest.h"
#include "ui/hub/UIStepReward.h"
#include "ui/standins/UIAdPlaceholder.h"
#include "ui/widgets/UICoin.h"

namespace Testing {
namespace {

using Game::LocalDate::FromDate;
using Game::SaveData::DailyChallengeDataSaver;

// Tests here run several games on one data folder: what one session saves is what the next one
// reads. The error list is not cleared in between, so ExpectNoErrors judges every session so far.
class HubRewards : public GameRun {
protected:
    // The game started afresh at a local time (the virtual clock runs on UTC, with no offset), from level `level`
    // with `coins`, and at home.
    void StartAt(Engine::Ticks local, int level, std::optional<int> coins = std::nullopt) {
        // Both savers write to disk before the first flow, because Restart passes no prepare step
        // and its session has just the files to go by.
        Start("", State::LoadHome, [level, coins] {
            Player().Level = level;
            Game::SaveData::PlayerDataSaver::Instance().Save();
            // Without a value the coins of the fresh save stay as they are; zero is a value too,
            // and empties the purse.
            if (coins) {
                Game::SaveData::CoinDataSaver::Instance().Data().Coin = *coins;
                Game::SaveData::CoinDataSaver::Instance().Save();
            }
        });
        // Start creates the host and with it the clock, so the time can be set no earlier than
        // here; it must be set before the frames below carry the game home.
        host->Clock().SetUtc(local);
        ASSERT_TRUE(RunUntilState(State::Home));
    }
    // The same data folder opened by a new game, as after closing the program.
    void Restart(Engine::Ticks local) {
        // Neither the folder nor the remote configuration written in it is touched, so the new
        // session starts under the same switches.
        Stop();
        Start();
        host->Clock().SetUtc(local);
        ASSERT_TRUE(RunUntilState(State::Home));
    }
    // Waits for the rewarded ad that a tap opened to count down, pay and close.
    void WatchAd() {
        // A missing placeholder counts as not shown. The wait for the ad to open has to come
        // first: without it the second wait would be met at once, before the ad had appeared.
        const auto shown = [] {
            const Game::UI::UIAdPlaceholder* ad = Game::UI::UIAdPlaceholder::Instance();
            return ad && ad->IsShown();
        };
        ASSERT_TRUE(RunUntil(shown, 120));
        ASSERT_TRUE(RunUntil([&] { return !shown(); }, 600));
    }
    // The text on screen, as distinct from Coins(), which reads the data behind it. The two can
    // differ for a while after a payment, so tests run some frames before comparing.
    static std::string CoinLabel() { return Game::UI::UICoin::Instance()->HeaderCoinText().Text(); }
    bool Showing(const std::string& screen, const std::string& name) { return Find(screen, name) != nullptr; }
    void ExpectNoErrors() const { EXPECT_TRUE(errors.empty()) << errors.front(); }
};

const Engine::Ticks Jan3Morning = FromDate(2026, 1, 3, 10);

TEST_F(HubRewards, TheFreeCoinsAndTheFourRungsTakeOneHundredCoinsTo295) {
    WriteRemoteConfig(R"({"stepreward":"1"})");
    StartAt(Jan3Morning, 3, 100);
    TapWhenShown("UIHome", "StepReward");
    ASSERT_TRUE(RunUntilState(State::StepReward));
    TapWhenShown("UIStepReward", "Free");
    // 100 + 5 free coins make 105; the four rungs then add 190 between them to reach 295.
    ASSERT_TRUE(RunUntil([] { return Coins() == 105; }));
    EXPECT_TRUE(Showing("UIStepReward", "FreeLock")) << "the free coins come back in an hour";
    // The same button serves every rung, and the name from the list just labels a failure.
    for (const std::string rung : {"Step1", "Step2", "Step3", "Step4"}) {
        TapWhenShown("UIStepReward", "Reward");
        WatchAd();
        // The count is read when the ad has already gone, so the wait passes on coins that arrive
        // in a later frame than the ad's closing.
        const int before = Coins();
        ASSERT_TRUE(RunUntil([before] { return Coins() > before; })) << rung;
    }
    EXPECT_EQ(Coins(), 295);
    // Step 5 stands for a finished ladder: one past the fourth and last rung.
    EXPECT_EQ(Game::UI::UIStepReward::Instance()->ResultStep(), 5);
    EXPECT_FALSE(Showing("UIStepReward", "Reward")) << "no fifth rung";
    runtime->RunFrames(60);
    EXPECT_EQ(CoinLabel(), "295");
    TapWhenShown("UIStepReward", "Close");
    ASSERT_TRUE(RunUntilState(State::Home));
    ExpectNoErrors();

    // One minute later neither the hour of the free coins nor the day of the ladder has passed, so
    // both buttons must still be missing below.
    Restart(Jan3Morning + Engine::TicksPerMinute);
    EXPECT_EQ(Coins(), 295);
    runtime->RunFrames(30);
    EXPECT_EQ(CoinLabel(), "295");
    const auto& step = Game::SaveData::StepRewardDataSaver::Instance().Data();
    EXPECT_EQ(step.LastStep, 5);
    // The virtual clock ran on from Jan3Morning while the frames were stepped, so the stamp lies
    // strictly after it.
    EXPECT_GT(step.LastReceivedFreeTicks, Jan3Morning);
    // The ladder is spent for the day: it opens again with every rung taken.
    TapWhenShown("UIHome", "StepReward");
    ASSERT_TRUE(RunUntilState(State::StepReward));
    runtime->RunFrames(20);
    EXPECT_FALSE(Showing("UIStepReward", "Reward"));
    EXPECT_FALSE(Showing("UIStepReward", "Free"));
    ExpectNoErrors();
}

TEST_F(HubRewards, TheLadderStartsAgainAfterMidnight) {
    WriteRemoteConfig(R"({"stepreward":"1"})");
    StartAt(Jan3Morning, 3, 100);
    auto& step = Game::SaveData::StepRewardDataSaver::Instance().Data();
    // Three rungs were taken at 23:50 the day before, just ten hours and ten minutes ago. That the
    // ladder is back at rung 1 shows that the date decides, not 24 hours gone by. The change needs
    // no Save, as the same session reads it when the screen opens.
    step.LastStep = 3;
    step.LastReceivedStepTicks = FromDate(2026, 1, 2, 23, 50);
    TapWhenShown("UIHome", "StepReward");
    ASSERT_TRUE(RunUntilState(State::StepReward));
    runtime->RunFrames(5);
    EXPECT_EQ(Game::UI::UIStepReward::Instance()->ResultStep(), 1);
    EXPECT_TRUE(Showing("UIStepReward", "Reward")) << "rung 1 is on offer again";
    ExpectNoErrors();
}

TEST_F(HubRewards, TheDailyBonusComesOnceAfterFivePm) {
    StartAt(FromDate(2026, 1, 3, 10), 3, 100);
    runtime->RunFrames(60);
    EXPECT_FALSE(Game::UI::UIDailyBonus::Instance()->IsShow()) << "the first visit only starts the count";
    // This stamp at 10:00 is what the later sessions measure from; it falls in the bonus day that
    // ends at 17:00.
    EXPECT_GT(Game::SaveData::DailyBonusDataSaver::Instance().Data().LastReceivedTicks, 0);

    // Still the bonus day of the stamp. Loading the home and the 60 frames have to fit into the
    // minute left before 17:00.
    Restart(FromDate(2026, 1, 3, 16, 59));
    runtime->RunFrames(60);
    EXPECT_FALSE(Game::UI::UIDailyBonus::Instance()->IsShow()) << "before 17:00 the day has not turned";

    // Two minutes on, 17:00 lies between the stamp and now, and the bonus is due.
    Restart(FromDate(2026, 1, 3, 17, 1));
    TapWhenShown("UIDailyBonus", "OpenChest");
    EXPECT_FALSE(Showing("UIDailyBonus", "Claim")) << "the chest opens first";
    TapWhenShown("UIDailyBonus", "Claim");
    ASSERT_TRUE(RunUntil([] { return Coins() > 100; }));
    // The amount varies between 25 and 35, so it is kept to compare with the label and with the
    // save of the next session.
    const int paid = Coins() - 100;
    EXPECT_GE(paid, 25);
    EXPECT_LE(paid, 35);
    EXPECT_FALSE(Game::UI::UIDailyBonus::Instance()->IsShow());
    EXPECT_EQ(Controller()->CurrentState(), State::Home);
    runtime->RunFrames(60);
    EXPECT_EQ(CoinLabel(), std::to_string(100 + paid));
    ExpectNoErrors();

    // The claim was made after 17:00, so its bonus day lasts until 17:00 on the 4th and an evening
    // visit finds nothing new.
    Restart(FromDate(2026, 1, 3, 20));
    runtime->RunFrames(60);
    EXPECT_FALSE(Game::UI::UIDailyBonus::Instance()->IsShow()) << "once a day";
    EXPECT_EQ(Coins(), 100 + paid);
    ExpectNoErrors();
}

TEST_F(HubRewards, TheDailyBonusTakenWithTheAdPaysThreeTimes) {
    StartAt(FromDate(2026, 1, 3, 10), 3, 100);
    // The turn of the day has passed twice since the first visit, yet a single bonus is expected:
    // three times 25 to 35 gives 75 to 105.
    Restart(FromDate(2026, 1, 4, 18));
    TapWhenShown("UIDailyBonus", "OpenChest");
    TapWhenShown("UIDailyBonus", "Reward");
    WatchAd();
    ASSERT_TRUE(RunUntil([] { return Coins() > 100; }));
    const int paid = Coins() - 100;
    // A total that is no multiple of three would mean that the plain bonus was not simply tripled.
    EXPECT_EQ(paid % 3, 0);
    EXPECT_GE(paid, 75);
    EXPECT_LE(paid, 105);
    ExpectNoErrors();
}

// Uses the shipped levels, since the rows expected by these tests, such as 34 and 35, lie far
// beyond the three short rows that the fixture writes.
class DailyChallenge : public HubRewards {
protected:
    void SetUp() override {
        // Must be set before the base SetUp, which reads it to decide whether the copied levels
        // are replaced.
        shippedLevels = true;
        HubRewards::SetUp();
    }
    // Opens the calendar from the home and plays the day selected at first.
    void PlaySelectedDay() {
        TapWhenShown("UIHome", "Open");
        ASSERT_TRUE(RunUntilState(State::DailyChallenge));
        TapWhenShown("UIDailyChallenge", "Play");
        ASSERT_TRUE(RunUntilState(State::Game));
    }
};

TEST_F(DailyChallenge, DayThreePlaysRow34InAnOddMonthAndRow3InAnEvenOne) {
    struct Case {
        Engine::Ticks today;
        int row;
    };
    // In the odd month the row lies 31 past the day, 3 + 31 = 34; in the even month it is the day
    // itself, 3.
    for (const Case& c : {Case{FromDate(2026, 1, 3, 10), 34}, Case{FromDate(2026, 2, 3, 10), 3}}) {
        SCOPED_TRACE(c.row);
        StartAt(c.today, 11);
        PlaySelectedDay();
        EXPECT_EQ(Controller()->LevelInfo()->GameMode, Game::GameMode::DailyChallenge);
        // DisplayLevel carries the day of the month, LoadedLevel the row of the list played for
        // it.
        EXPECT_EQ(Controller()->LevelInfo()->DisplayLevel, 3);
        EXPECT_EQ(Controller()->LevelInfo()->LoadedLevel, c.row);
        ExpectNoErrors();
        // The month is read back by a new session, which proves that it was saved and not just
        // held in memory.
        Restart(c.today + Engine::TicksPerMinute);
        const auto& month = DailyChallengeDataSaver::Instance().Data().ChallengingYearMonth;
        ASSERT_TRUE(month.has_value());
        EXPECT_EQ(month->Month, Game::LocalDate::DateOf(c.today).Month);
        // The game is stopped before its folder is removed, so that nothing of it is still running
        // on the files. The second case then starts without January's challenge; the path stays
        // the same and need not be set again.
        Stop();
        fs::remove_all(data);
        fs::create_directories(data);
    }
}

TEST_F(HubRewards, UnderTheClockWithoutLivesTheCalendarLeadsToTheRefill) {
    WriteRemoteConfig(R"({"timelimit":"1"})");
    StartAt(Jan3Morning, 11);
    // The lives are taken away at home, after loading and before the play button asks for one.
    Game::LivesUtils::SetLives(0);
    TapWhenShown("UIHome", "Open");
    TapWhenShown("UIDailyChallenge", "Play");
    ASSERT_TRUE(RunUntilState(State::LifeRefill));
    EXPECT_FALSE(Game::UI::UIDailyChallenge::Instance()->IsShow());
    ExpectNoErrors();
}

TEST_F(HubRewards, AClearedDayPaysARoomEachAndTwentyMoreUnderItsSwitch) {
    // The fixture removed the shipped lists, so the challenge needs one of its own. Its forty rows
    // are alike, which makes the stages played independent of the row chosen.
    std::string rows;
    for (int row = 0; row < 40; ++row)
        rows += std::string(row ? "," : "") +
                R"({"Stage":"","Stages":["RoomsOfTwo","RoomsOfThree"],"Times":[60,90],"IsHard":false})";
    std::ofstream(assets / "Levels" / "LevelList" / "DailyChallengeLevelList_2.txt") << R"({"Levels":[)" + rows + "]}";
    struct Case {
        const char* remoteConfig;
        int bonus;
        const char* buttons; // the result screen's layout
    };
    for (const Case& c : {Case{"{}", 0, "Pattern1"}, Case{R"({"dcreward":"1","rsltreward1":"1"})", 20, "Pattern2"}}) {
        SCOPED_TRACE(c.remoteConfig);
        // The configuration lies in the data folder, which the end of each round empties, so it is
        // written anew before every start.
        WriteRemoteConfig(c.remoteConfig);
        const Engine::Ticks today = FromDate(2026, 2, 3, 10);
        // From an empty purse the final balance is exactly what the day paid.
        StartAt(today, 11, 0);
        TapWhenShown("UIHome", "Open");
        TapWhenShown("UIDailyChallenge", "Play");
        int rooms = 0;
        // Each turn plays one stage. Between stages the state leaves Game and comes back, and
        // after the last it becomes Result, which the inner wait also accepts so that the loop can
        // end.
        while (Controller()->CurrentState() != State::Result) {
            ASSERT_TRUE(RunUntil([] {
                const State state = Controller()->CurrentState();
                return state == State::Game || state == State::Result;
            }));
            if (Controller()->CurrentState() != State::Game)
                break;
            // Counted before the stage is played out. Two stages of two and three rooms make 5, so
            // 5 coins are expected in the first round and 25 in the second.
            rooms += static_cast<int>(Controller()->Stage()->BlockCollection().Blocks().size());
            // The pointer hits what was laid out last, and that was the calendar.
            Engine::Canvas::BuildAll();
            PlayStage();
            // Waits until this stage is over; otherwise the next turn could find the state still
            // at Game and count the same rooms twice.
            ASSERT_TRUE(RunUntil([] { return Controller()->CurrentState() != State::Game; }));
        }
        // The two configurations also differ in the layout of the result screen, and finding the
        // right one shows that the switch was read.
        ASSERT_TRUE(RunUntil([&] { return Showing("UIResult", c.buttons); }));
        TapWhenShown("UIResult", "Next");
        // The home opens the calendar again, with the day played ticked.
        ASSERT_TRUE(RunUntilState(State::DailyChallenge));
        EXPECT_EQ(Coins(), rooms + c.bonus);
        EXPECT_EQ(Player().Level, 11) << "a daily challenge is no step on the road";
        ExpectNoErrors();
        Restart(today + Engine::TicksPerHour);
        EXPECT_EQ(Coins(), rooms + c.bonus);
        EXPECT_EQ(DailyChallengeDataSaver::Instance().Data().CompletedDays, std::vector<std::int32_t>{3});
        // The next round must find neither these coins nor day 3 already completed.
        Stop();
        fs::remove_all(data);
        fs::create_directories(data);
    }
}

TEST_F(DailyChallenge, TheSeventhDayPaysThirtyCoinsWithoutAChestOnce) {
    const Engine::Ticks today = FromDate(2026, 1, 9, 10);
    StartAt(today, 11, 100);
    auto& challenge = DailyChallengeDataSaver::Instance().Data();
    challenge.ChallengingYearMonth = Game::SaveData::YearMonth{2026, 1};
    // Seven days are done while the gauge was last checked at 6, so the reward for the seventh is
    // due on opening. It is the count that matters, not the date: day 7 itself is still unplayed.
    challenge.CompletedDays = {1, 2, 3, 4, 5, 6, 8};
    challenge.CheckedGaugeProgress = 6;
    DailyChallengeDataSaver::Instance().Save();

    TapWhenShown("UIHome", "Open");
    ASSERT_TRUE(RunUntilState(State::DailyChallenge));
    TapWhenShown("UIDailyChallengeChest", "Claim");
    EXPECT_FALSE(Showing("UIDailyChallengeChest", "OpenChest")) << "the seventh day has no chest to open";
    ASSERT_TRUE(RunUntil([] { return Coins() == 130; }));
    runtime->RunFrames(30);
    EXPECT_FALSE(Game::UI::UIDailyChallengeChest::Instance()->IsShow());
    // The gauge has caught up with the seven completed days, so reopening the calendar finds
    // nothing left to pay.
    EXPECT_EQ(DailyChallengeDataSaver::Instance().Data().CheckedGaugeProgress, 7);
    // Today is the selected day, the seventh completed day is ticked, and tomorrow is closed.
    const auto& cells = Game::UI::UIDailyChallenge::Instance()->Cells();
    using Cell = Game::UI::DailyChallengeCell::State;
    // The weekday of the 1st is the number of blank cells before it, so day 1 sits at index
    // `start` and day 9 eight cells further.
    const int start = Game::LocalDate::DayOfWeek(FromDate(2026, 1, 1)); // a Thursday
    const auto cell = [&](int day) { return cells[static_cast<std::size_t>(start + day - 1)]->ButtonState(); };
    EXPECT_EQ(cell(9), Cell::Selected);
    EXPECT_EQ(cell(8), Cell::Completed);
    EXPECT_EQ(cell(7), Cell::Enable);
    EXPECT_EQ(cell(10), Cell::Disable);
    EXPECT_EQ(cells[0]->ButtonState(), Cell::Blank);
    TapWhenShown("UIDailyChallenge", "Close");
    ASSERT_TRUE(RunUntilState(State::Home));

    TapWhenShown("UIHome", "Open");
    ASSERT_TRUE(RunUntilState(State::DailyChallenge));
    // Time enough for a second reward to appear if one were still due.
    runtime->RunFrames(90);
    EXPECT_FALSE(Game::UI::UIDailyChallengeChest::Instance()->IsShow()) << "paid once";
    EXPECT_EQ(Coins(), 130);
    host->PressKey(Engine::Key::Back);
    runtime->RunFrames(5);
    EXPECT_EQ(Controller()->CurrentState(), State::DailyChallenge) << "Back is the system's, not the calendar's";
    TapWhenShown("UIDailyChallenge", "Close");
    ASSERT_TRUE(RunUntilState(State::Home));
    ExpectNoErrors();

    // Balance and gauge must be saved together: an old gauge value beside the new balance would
    // pay the 30 coins again.
    Restart(today + Engine::TicksPerMinute);
    EXPECT_EQ(Coins(), 130);
    EXPECT_EQ(DailyChallengeDataSaver::Instance().Data().CheckedGaugeProgress, 7);
}

TEST_F(DailyChallenge, ARetryFromThePauseReplaysTheSameDayAsADailyChallenge) {
    StartAt(FromDate(2026, 1, 3, 10), 11);
    PlaySelectedDay();
    TapWhenShown("UIHeader", "SettingButton");
    ASSERT_TRUE(RunUntilState(State::Setting));
    TapWhenShown("UISetting", "Retry");
    // Passing through this state shows that the retry goes by the challenge's own loading; the day
    // and row checked below must then be 3 and 34 as before.
    ASSERT_TRUE(RunUntilState(State::LoadDailyChallenge));
    ASSERT_TRUE(RunUntilState(State::Game));
    EXPECT_EQ(Controller()->LevelInfo()->GameMode, Game::GameMode::DailyChallenge);
    EXPECT_EQ(Controller()->LevelInfo()->DisplayLevel, 3);
    EXPECT_EQ(Controller()->LevelInfo()->LoadedLevel, 34);
    ExpectNoErrors();
}

TEST_F(DailyChallenge, AnEarlierDayIsPlayedAfterAnAdAndARefusedAdKeepsTheCalendar) {
    StartAt(FromDate(2026, 1, 9, 10), 11);
    TapWhenShown("UIHome", "Open");
    ASSERT_TRUE(RunUntilState(State::DailyChallenge));
    const auto& cells = Game::UI::UIDailyChallenge::Instance()->Cells();
    const int start = Game::LocalDate::DayOfWeek(FromDate(2026, 1, 1));
    // Day 4 is reached by its index, the blank cells first and then three days before it.
    Tap(cells[static_cast<std::size_t>(start + 4 - 1)]->GameObject());
    EXPECT_EQ(Game::UI::UIDailyChallenge::Instance()->ResultDay(), 4);
    // For a past day the play button gives way to the one that opens an ad.
    EXPECT_FALSE(Showing("UIDailyChallenge", "Play"));
    // Closing the ad early pays nothing: the calendar stays with day 4 selected.
    TapWhenShown("UIDailyChallenge", "Reward");
    // The ad has to be up before its close button is pressed; closing it before the countdown ends
    // is the refusal.
    ASSERT_TRUE(RunUntil([] { return Game::UI::UIAdPlaceholder::Instance()->IsShown(); }));
    TapWhenShown("UIAdPlaceholder", "Close");
    // These frames give a level time to start wrongly before the state is checked.
    runtime->RunFrames(30);
    EXPECT_EQ(Controller()->CurrentState(), State::DailyChallenge);
    EXPECT_EQ(Game::UI::UIDailyChallenge::Instance()->ResultDay(), 4);
    // The second ad is watched to its end without choosing the day again, so day 4 must have
    // stayed selected; in January it plays row 4 + 31 = 35.
    TapWhenShown("UIDailyChallenge", "Reward");
    WatchAd();
    ASSERT_TRUE(RunUntilState(State::Game));
    EXPECT_EQ(Controller()->LevelInfo()->DisplayLevel, 4);
    EXPECT_EQ(Controller()->LevelInfo()->LoadedLevel, 35);
    ExpectNoErrors();
}

} // namespace
} // namespace Testing
