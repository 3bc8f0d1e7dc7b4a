// The options' properties and actions in the running game, by what each changes in the records and services.
#include "DebugPanelFixture.h"
#include "debug/panel/DebugMembers.h"
#include "engine/core/Ticks.h"
#include "kit/integration/SDKProvider.h"
#include "services/ads/AdManager.h"
#include "services/economy/DailyRules.h"
#include "services/economy/LivesUtils.h"
#include "services/economy/LocalDate.h"
#include "ui/hub/UIDailyBonus.h"
#include "ui/standins/UIAdPlaceholder.h"

namespace Testing {
namespace {

using namespace Game::SaveData;
using VerdiloxTeamQuil::Integration::SDKProvider;
using Key = VerdiloxTeamQuil::Integration::RemoteConfig::Key;

class OptionsRun : public DebugPanelRun {
protected:
    void SetUp() override {
        DebugPanelRun::SetUp();
        StartAtHome();
    }
    // The reference points into members, so the vector must outlive it and not be resized. A
    // missing name throws out_of_range, and a member of another kind makes std::get throw, so a
    // renamed option fails the test at once.
    static Game::Dev::IntProperty& Property(std::vector<Game::Dev::Member>& members, const std::string& name) {
        for (auto& member : members)
            if (member.name == name)
                return std::get<Game::Dev::IntProperty>(member.kind);
        throw std::out_of_range(name);
    }
};

// Each number writes its record's field in memory; Save stores all of them but the gift gauge.
TEST_F(OptionsRun, TheNumbersWriteTheirFieldsAndSaveStoresAllButTheGiftGauge) {
    struct Row {
        const char* name;
        std::function<int()> field;
        std::function<int()> stored; // none: Save leaves it
    };
    const std::vector<Row> rows{
        {"Level", [] { return Player().Level; }, [] { return Stored<PlayerDataSaver>().Level; }},
        {"RetryCountInLevels", [] { return Player().RetryCountInLevel; },
         [] { return Stored<PlayerDataSaver>().RetryCountInLevel; }},
        {"GiftProgress", [] { return GiftProgressDataSaver::Instance().Data().Progress; }, nullptr},
        {"GiftProgressCompleteCount", [] { return GiftProgressDataSaver::Instance().Data().CompleteCount; }, nullptr},
        {"Coin", [] { return Coins(); }, [] { return Stored<CoinDataSaver>().Coin; }},
        {"Gem", [] { return GemDataSaver::Instance().Data().Gem; }, [] { return Stored<GemDataSaver>().Gem; }},
        {"Hint", [] { return Player().HintNum; }, [] { return Stored<PlayerDataSaver>().HintNum; }},
        {"TimeBooster", [] { return Player().TimeBoosterNum; },
         [] { return Stored<PlayerDataSaver>().TimeBoosterNum; }},
        {"Paint", [] { return Player().PaintNum; }, [] { return Stored<PlayerDataSaver>().PaintNum; }},
    };
    std::vector<Game::Dev::Member> members = Game::Dev::DebugMembers(Panels().Options());
    // Each row gets its own number, from 4001 for Level to 4009 for Paint, so two options wired to
    // the same field would show as a wrong value.
    int value = 4000;
    for (const Row& row : rows) {
        Game::Dev::IntProperty& property = Property(members, row.name);
        property.set(++value);
        EXPECT_EQ(row.field(), value) << row.name;
        EXPECT_EQ(property.get(), value) << row.name;
        if (row.stored)
            EXPECT_NE(row.stored(), value) << row.name << " is not saved by the edit";
    }
    Options::Save();
    value = 4000;
    for (const Row& row : rows) {
        // Counts the gift rows too, though they have nothing stored, to keep in step with the
        // first loop: Coin, the fifth row, must again meet 4005.
        ++value;
        if (row.stored)
            EXPECT_EQ(row.stored(), value) << row.name;
    }
    EXPECT_FALSE(GiftProgressDataSaver::Instance().Exists());
}

// The text typed into the level pattern becomes its debug override once the field is left.
TEST_F(OptionsRun, TheLevelPatternTypedInThePanelOverridesTheRemoteKey) {
    PressAction("AB", "Lvptn");
    host->Type("7");
    Frames(2);
    // "12" is the value from before the edit. The field holds the typed 7 until Enter leaves it,
    // and then the whole text, 127, is written.
    EXPECT_EQ(Options::Lvptn(), "12") << "nothing is written while typing";
    host->PressKey(Engine::Key::Enter);
    Frames(3);
    EXPECT_EQ(SDKProvider::Instance().ByteBrew().GetRemoteValue(Key::lvptn), "127");
}

TEST_F(OptionsRun, AbKeyReadsTheRemoteTextAsAKeyByNameOrNumber) {
    // Names match in exact case only, so LVPTN falls back to abkey, as do the empty text and 25. A
    // number is read as the key's value: 8 gives the same key as the name lvptn.
    const std::vector<std::pair<std::string, Key>> cases{{"", Key::abkey},   {"lvptn", Key::lvptn},
                                                         {"8", Key::lvptn},  {"LVPTN", Key::abkey},
                                                         {"25", Key::abkey}, {"storage", Key::storage}};
    for (const auto& [text, key] : cases) {
        SDKProvider::Instance().ByteBrew().SetRemoteDebugValue(Key::abkey, text);
        EXPECT_EQ(Options::AbKey(), key) << '"' << text << '"';
    }
}

TEST_F(OptionsRun, TheLanguageChangesTheTextsAtTheNextLookUp) {
    auto& texts = VerdiloxTeamQuil::LocalizationManager::Instance();
    const std::string english = texts.Get("FAKE_NOTICE");
    Options::SetLanguage(VerdiloxTeamQuil::SystemLanguage::German);
    EXPECT_EQ(Options::Language(), VerdiloxTeamQuil::SystemLanguage::German);
    EXPECT_EQ(texts.Language(), "de");
    EXPECT_NE(texts.Get("FAKE_NOTICE"), english);
}

// The lives actions, each from a known start.
TEST_F(OptionsRun, TheLivesActionsFillEmptyAndTimeTheUnlimitedLives) {
    // No frame runs in this test; the exact comparisons with now at the end rely on the clock
    // standing still.
    const Engine::Ticks now = host->Clock().UtcNow();
    const Engine::Ticks minute = 60LL * Engine::TicksPerSecond;
    struct Case {
        const char* name;
        std::function<void()> before;
        std::function<void()> action;
        int lives;
        bool unlimited;
    };
    // A fresh record reads as 5 lives. RemoveAllLives takes them to 0, but while time is unlimited
    // 5 are still reported. RecoveryLife is run from 0, since on full lives its effect would not
    // show.
    const std::vector<Case> cases{
        {"RemoveAllLives", [] {}, Options::RemoveAllLives, 0, false},
        {"RecoveryLife", Options::RemoveAllLives, Options::RecoveryLife, 5, false},
        {"RemoveAllLives while unlimited", [] { Game::LivesUtils::AddUnlimitedTime(5); }, Options::RemoveAllLives, 5,
         true},
        {"AddLifeUnlimited10Min", [] {}, Options::AddLifeUnlimited10Min, 5, true},
        {"ResetLifeUnlimited", [] { Game::LivesUtils::AddUnlimitedTime(30); }, Options::ResetLifeUnlimited, 5, false},
    };
    for (const Case& c : cases) {
        // Each case begins with a fresh record, as unlimited time left by one case would change
        // the lives and the flag read in the next.
        Lives() = {};
        c.before();
        c.action();
        const Game::LivesInfo info = Game::LivesUtils::GetLivesInfo();
        EXPECT_EQ(info.Lives(), c.lives) << c.name;
        EXPECT_EQ(info.IsUnlimited(), c.unlimited) << c.name;
        EXPECT_EQ(Stored<LivesDataSaver>().UnlimitedLifeEndTimeTicks, Lives().UnlimitedLifeEndTimeTicks) << c.name;
    }
    Lives() = {};
    Options::AddLifeUnlimited10Min();
    EXPECT_EQ(Lives().UnlimitedLifeEndTimeTicks, now + 10 * minute);
    Options::ResetLifeUnlimited();
    // The end time is set to now and not cleared to zero; an end that is not after now no longer
    // counts as unlimited.
    EXPECT_EQ(Lives().UnlimitedLifeEndTimeTicks, now);
}

// The rest of the simple actions, each by the one thing it changes.
TEST_F(OptionsRun, TheDailyStepAndAdActionsChangeWhatTheySay) {
    struct Case {
        const char* name;
        std::function<void()> before;
        std::function<void()> action;
        std::function<bool()> done;
    };
    // The lambdas below read and write the live step record through this reference, so those
    // checks see memory, not the stored copy.
    auto& step = StepRewardDataSaver::Instance().Data();
    // The cases share one running game and go in this order. NoAds turns ads off in the ad manager
    // and leaves the player's own flag false, while Max is recognised by its trace in the event
    // log.
    const std::vector<Case> cases{
        {"Clear1Day",
         [] {
             Game::DailyChallengeUtils::StartThisMonthChallenge();
             // Days 3 and 7 are completed first; the action then appends one entry, and a day
             // already listed is kept twice, giving 3, 7, 3.
             Game::DailyChallengeUtils::CompleteDay(3);
             Game::DailyChallengeUtils::CompleteDay(7);
         },
         Options::Clear1Day,
         [] { return Stored<DailyChallengeDataSaver>().CompletedDays == std::vector<int>{3, 7, 3}; }},
        {"ResetDailyChallenge", [] { Game::DailyChallengeUtils::StartThisMonthChallenge(); },
         Options::ResetDailyChallenge, [] { return !DailyChallengeDataSaver::Instance().Exists(); }},
        {"ResetStepRewardFreeTime", [&step] { step.LastReceivedFreeTicks = 99; }, Options::ResetStepRewardFreeTime,
         [&step] { return step.LastReceivedFreeTicks == 0; }},
        {"ResetStepRewardStep",
         [&step] {
             // Both values differ from the reset state, which is 0 ticks and step 1, not step 0.
             step.LastReceivedStepTicks = 99;
             step.LastStep = 4;
         },
         Options::ResetStepRewardStep, [&step] { return step.LastReceivedStepTicks == 0 && step.LastStep == 1; }},
        {"NoAds", [] {}, Options::NoAds, [] { return Game::AdManager::Instance().IsNoAds() && !Player().NoAds; }},
        {"ResetNoAds", [] { Player().NoAds = true; }, Options::ResetNoAds,
         [] { return !Player().NoAds && !Stored<PlayerDataSaver>().NoAds; }},
        {"ResetRoom",
         [] {
             // The record is saved with a room first, so the reset has something to remove both in
             // storage and in memory.
             House().UnlockBlockIDs = {5};
             MyHouseDataSaver::Instance().Save();
         },
         Options::ResetRoom, [] { return !MyHouseDataSaver::Instance().Exists() && House().UnlockBlockIDs.empty(); }},
        {"Max", [] {}, Options::Max, [this] { return EventLog().find("mediation_debugger") != std::string::npos; }},
    };
    for (const Case& c : cases) {
        c.before();
        c.action();
        EXPECT_TRUE(c.done()) << c.name;
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(OptionsRun, CrashReportSendsOneTestReportAndThrowsNothing) {
    // An exception escaping here would fail the test, so reaching the checks shows that the report
    // is logged and not thrown.
    Options::CrashReport();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(Options::CrashReportMessage), std::string::npos) << errors[0];
    EXPECT_NE(EventLog().find(Options::CrashReportMessage), std::string::npos);
}

// Out of its schedule the bonus shows and pays as the home pays it: on a day already paid, from the balance read
// before it opened, and the day is stamped again.
TEST_F(OptionsRun, ShowDailyBonusPaysAgainOnADayAlreadyPaid) {
    // Stamping today as received closes the normal way to the bonus; the assertion below makes
    // sure of that before the option is tried.
    DailyBonusDataSaver::Instance().Data().LastReceivedTicks = Game::LocalDate::Now();
    DailyBonusDataSaver::Instance().Save();
    ASSERT_FALSE(Game::DailyBonusUtils::CanReceive());
    const Engine::Ticks stamped = Stored<DailyBonusDataSaver>().LastReceivedTicks;
    const int coins = Coins();
    Options::ShowDailyBonus();
    TapWhenShown("UIDailyBonus", "OpenChest");
    TapWhenShown("UIDailyBonus", "Claim");
    ASSERT_TRUE(RunUntil([&] { return Coins() > coins; }));
    // The amount is not fixed, so its bounds are checked: 25 and 35 both pass.
    EXPECT_GE(Coins() - coins, 25);
    EXPECT_LE(Coins() - coins, 35);
    EXPECT_EQ(Stored<CoinDataSaver>().Coin, Coins());
    // Frames have run since the first stamp, so a new one must be later; an equal value would mean
    // the day was not stamped again.
    EXPECT_GT(Stored<DailyBonusDataSaver>().LastReceivedTicks, stamped);
    EXPECT_FALSE(Game::UI::UIDailyBonus::Instance()->IsShow());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A rewarded ad straight from the provider: it shows, and closing it pays nothing.
TEST_F(OptionsRun, ShowRewardShowsTheAdAndGrantsNothing) {
    const int coins = Coins();
    PressAction("AD", "ShowReward");
    // Instance may give null while there is no placeholder, and that counts as not shown.
    const auto shown = [] {
        const auto* ad = Game::UI::UIAdPlaceholder::Instance();
        return ad && ad->IsShown();
    };
    ASSERT_TRUE(RunUntil(shown, 120));
    // The wait for the ad to appear has to come first: until then !shown() is already true, and
    // this wait would end at once.
    ASSERT_TRUE(RunUntil([&] { return !shown(); }, 600));
    EXPECT_EQ(Coins(), coins);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
} // namespace Testing
