/*
 * Checks the step-reward clock as plain arithmetic on fixed times, then the home screen that shows
 * such a count, through real taps in a built scene. The clock tests need no scene. The screen
 * tests go through ShowHome, which fills in the long argument list of Show, and then read labels
 * and active flags by path. A tap leaves its answer in Result, which stays until another press
 * replaces it or Show clears it.
 */
#include "services/economy/DailyRules.h"
#include "services/economy/LocalDate.h"
#include "ui/ScreenFixture.h"
#include "ui/Screens.h"
#include "ui/hub/StepRewardClock.h"
#include "ui/hub/UIHome.h"
#include "ui/widgets/UIGlobalToast.h"

namespace UiTest {
namespace {

using namespace Game::UI;
using Engine::TicksPerHour;
using Engine::TicksPerMinute;
using Engine::TicksPerSecond;

TEST(StepRewardClock, TheRemainingTimeIsWrittenInItsLargestWholeUnit) {
    struct Case {
        Engine::Ticks span;
        const char* text;
    };
    // At most two units are written, the largest and the one below it, and the rest is cut off,
    // not rounded: 1 h 30 s gives "1h0m" and 25 h gives "1d1h". Half a second is still time left
    // and reads "0s", while zero and negative spans read a bare "0".
    for (const Case& c :
         {Case{30 * TicksPerSecond, "30s"}, Case{TicksPerSecond / 2, "0s"},
          Case{TicksPerHour + 30 * TicksPerSecond, "1h0m"}, Case{25 * TicksPerHour, "1d1h"},
          Case{29 * TicksPerMinute + 59 * TicksPerSecond, "29m59s"}, Case{0, "0"}, Case{-5 * TicksPerSecond, "0"}})
        EXPECT_EQ(StepRewardClock::RemainingTimeText(c.span), c.text) << c.span;
}

TEST(StepRewardClock, CountsTheRewardsOpenAndShowsTheShorterWait) {
    const Engine::Ticks noon = Game::LocalDate::FromDate(2026, 5, 10, 12);
    // Both periods over: a new step day and a free reward due.
    auto both = StepRewardClock::Compute(noon, noon - 2 * TicksPerHour, Game::LocalDate::FromDate(2026, 5, 9, 20), 0);
    // The last step was taken the evening before, so the 0 steps left no longer count and the new
    // day brings four. The free reward, last taken two hours ago, makes five.
    EXPECT_EQ(both.count, 5);
    EXPECT_EQ(both.remaining, "0");
    // Steps used up today, the free reward due in 20 minutes: nothing to claim, the free wait is shorter.
    auto used = StepRewardClock::Compute(noon, noon - 40 * TicksPerMinute, noon - TicksPerHour, 0);
    // The step day is the same, so the 0 left stands. The free reward comes an hour after the last
    // one: 40 minutes have gone and 20 remain, against twelve hours to midnight.
    EXPECT_EQ(used.count, 0);
    EXPECT_EQ(used.remaining, "20m0s");
    // Late in the day the end of the step day comes first.
    const Engine::Ticks late = Game::LocalDate::FromDate(2026, 5, 10, 23, 59, 30);
    auto night = StepRewardClock::Compute(late, late - 10 * TicksPerMinute, late - TicksPerHour, 2);
    // Two steps are left and add to the count, but the free reward is 50 minutes away and does
    // not. The wait shown is the 30 s to midnight, even though something can be claimed already.
    EXPECT_EQ(night.count, 2);
    EXPECT_EQ(night.remaining, "30s");
}

class HomeTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // The toast must be in the scene because a tap on the locked calendar answers through it
        // and not through Result.
        toast = &AddScreen<UIGlobalToast>(Scene());
        home = &AddScreen<UIHome>(Scene());
        Frame();
    }
    void ShowHome(bool dailyLock = false, bool hard = false, bool stepReward = true, bool lives = false) {
        const Engine::Ticks now = Game::LocalDate::Now();
        // The free reward was last taken two hours ago and is due, the last step is from today,
        // and three steps are left. The reward button's count of 4 rests on these values.
        home->Show(14, true, dailyLock, true, hard, stepReward, now - 2 * TicksPerHour, now, 3, lives);
        Frame();
    }
    // Finds inactive children too, which lets the tests ask whether a hidden part is off. The path
    // must exist, as the result is used at once.
    Engine::GameObject& Child(std::string_view path) const {
        return home->GameObject().Transform().Find(path)->GameObject();
    }
    std::string Text(std::string_view path) const { return Child(path).GetComponent<Engine::Label>()->Text(); }

    UIGlobalToast* toast = nullptr;
    UIHome* home = nullptr;
};

TEST_F(HomeTest, StartsHiddenAndShowsTheLevelOnThePlayButton) {
    // The instance is registered although the screen is still hidden.
    EXPECT_EQ(UIHome::Instance(), home);
    EXPECT_FALSE(home->GameObject().ActiveSelf());
    ShowHome();
    EXPECT_TRUE(home->GameObject().ActiveSelf());
    EXPECT_EQ(Text("Safe area/Bar/Play/Face/Content/Label"), "Level 14");
    EXPECT_TRUE(Child("Safe area/Bar/Upgrade/Face/Alert.svg").ActiveSelf()) << "the upgrade badge";
    ShowHome(false, true);
    EXPECT_EQ(Text("Safe area/Bar/Play/Face/Content/Label"), "Hard Level 14");
    home->Hide();
    EXPECT_FALSE(home->GameObject().ActiveSelf());
}

TEST_F(HomeTest, EachControlSetsItsResultAndTheLockedCalendarOnlyShowsAToast) {
    ShowHome(true);
    EXPECT_FALSE(Child("Safe area/Bar/Daily/Open").ActiveSelf());
    Tap(Child("Safe area/Bar/Daily/Locked"));
    EXPECT_EQ(home->Result(), UIHome::ResultType::None);
    EXPECT_NE(toast->Message().find("11"), std::string::npos) << toast->Message();

    struct Case {
        const char* path;
        UIHome::ResultType result;
    };
    // Show is not called between these taps, so each expected result also proves that the one
    // before it was overwritten.
    for (const Case& c : {Case{"Safe area/Bar/Play", UIHome::ResultType::Play},
                          Case{"Safe area/Bar/Upgrade", UIHome::ResultType::Upgrade},
                          Case{"Safe area/Settings", UIHome::ResultType::Setting},
                          Case{"Safe area/StepReward", UIHome::ResultType::StepReward}}) {
        // Lets time pass between presses so that each tap counts as one of its own.
        Seconds(0.3);
        Tap(Child(c.path));
        EXPECT_EQ(home->Result(), c.result) << c.path << ": a press replaces an earlier result";
    }
    // The home is still up with StepReward as its answer, so this proves that Show clears the
    // result without a Hide first.
    ShowHome(false);
    EXPECT_EQ(home->Result(), UIHome::ResultType::None) << "Show clears the result";
    EXPECT_FALSE(Child("Safe area/Lives").ActiveSelf()) << "lives count only under the time limit";
    Seconds(0.3);
    Tap(Child("Safe area/Bar/Daily/Open"));
    EXPECT_EQ(home->Result(), UIHome::ResultType::DailyChallenge);
    ShowHome(false, false, true, true);
    Seconds(0.3);
    Tap(Child("Safe area/Lives"));
    EXPECT_EQ(home->Result(), UIHome::ResultType::Lives);
}

TEST_F(HomeTest, TheStepRewardButtonShowsItsCountAndGoesWhenNotOffered) {
    ShowHome();
    EXPECT_TRUE(Child("Safe area/StepReward").ActiveSelf());
    EXPECT_EQ(Text("Safe area/StepReward/Face/Count/Text"), "4") << "three steps and the free reward";
    EXPECT_TRUE(Child("Safe area/StepReward/Face/Free").ActiveSelf());
    EXPECT_FALSE(Child("Safe area/StepReward/Face/Lock").ActiveSelf());
    ShowHome(false, false, false);
    EXPECT_FALSE(Child("Safe area/StepReward").ActiveSelf());
}

} // namespace
} // namespace UiTest
