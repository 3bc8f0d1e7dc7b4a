// The hub's reward dialogs on their own: the calendar's month grid and its selection, the step-reward ladder as it
// opens and counts down, and the daily bonus card at each of its steps. Played through the real game in
// tests/app/HubRewardTests.cpp.
#include "engine/core/Clock.h"
#include "services/economy/LocalDate.h"
#include "ui/ScreenFixture.h"
#include "ui/Screens.h"
#include "ui/hub/ChestAnimations.h"
#include "ui/hub/UIDailyBonus.h"
#include "ui/hub/UIDailyChallenge.h"
#include "ui/hub/UIStepReward.h"
#include "ui/widgets/UICoin.h"

namespace UiTest {
namespace {

using namespace Game::UI;
using Cell = DailyChallengeCell::State;
using Game::LocalDate::FromDate;

// Holds the three reward dialogs in one scene. The coin display is added with them, though no test
// here refers to it.
class HubRewardScreens : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        AddScreen<UICoin>(Scene());
        calendar = &AddScreen<UIDailyChallenge>(Scene());
        ladder = &AddScreen<UIStepReward>(Scene());
        bonus = &AddScreen<UIDailyBonus>(Scene());
        Frame();
    }
    static void SetNow(Engine::Ticks local) {
        // The cast to a reference throws std::bad_cast if the current clock is not a virtual one.
        // A local time is passed as UTC, which fits the dates in the tests as long as local time
        // has no offset.
        dynamic_cast<Engine::VirtualClock&>(Engine::Clock::Current()).SetUtc(local);
    }
    // The index is the place in the grid, counted from 0, and not the day of the month.
    Cell At(int index) const { return calendar->Cells()[static_cast<std::size_t>(index)]->ButtonState(); }
    bool Shown(const std::string& name) const {
        // An inactive object with the right name does not end the search, so a name used twice
        // counts as shown if either one is in view. ActiveInHierarchy also needs every parent to
        // be active.
        for (auto* rect : calendar->GameObject().GetComponentsInChildren<Engine::RectTransform>(true))
            if (rect->GameObject().Name() == name && rect->GameObject().ActiveInHierarchy())
                return true;
        return false;
    }

    UIDailyChallenge* calendar = nullptr;
    UIStepReward* ladder = nullptr;
    UIDailyBonus* bonus = nullptr;
};

// The world rectangle of a named object under the screen: bottom-left and top-right.
std::pair<glm::vec3, glm::vec3> Bounds(const Engine::Component& screen, const std::string& name) {
    for (auto* rect : screen.GameObject().GetComponentsInChildren<Engine::RectTransform>(true))
        if (rect->GameObject().Name() == name && rect->GameObject().ActiveInHierarchy())
            return {rect->WorldCorners()[0], rect->WorldCorners()[2]};
    // ADD_FAILURE marks the test as failed but does not stop it, so a pair of zero vectors goes
    // back and the caller's sums carry on.
    ADD_FAILURE() << name << " is not shown";
    return {};
}

TEST_F(HubRewardScreens, TheMonthStartsInItsWeekdaysColumnAndAThirtyOneDayMonthFromSaturdayFits) {
    struct Case {
        int month;     // of 2026
        int firstCell; // Sunday 0
        int lastCell;
    };
    // February starts on a Sunday and has 28 days; August starts on a Saturday and has 31.
    for (const Case& c : {Case{2, 0, 27}, Case{8, 6, 36}}) {
        SCOPED_TRACE(c.month);
        const Engine::Ticks today = FromDate(2026, c.month, 20, 9);
        calendar->Show(today, 0, 0, {}, 20);
        // 37 cells are just enough for the widest case: six blanks before a Saturday start and
        // then 31 days.
        EXPECT_EQ(calendar->Cells().size(), 37u);
        for (int index = 0; index < UIDailyChallenge::CellCount; ++index) {
            // For August the first cell is 6 and the last is 36, so index 6 holds day 1 and index
            // 36 holds day 31. Every other cell must be blank.
            const bool inMonth = index >= c.firstCell && index <= c.lastCell;
            EXPECT_EQ(At(index) == Cell::Blank, !inMonth) << index;
            if (inMonth)
                EXPECT_EQ(calendar->Cells()[static_cast<std::size_t>(index)]->Day(), index - c.firstCell + 1);
        }
        // Today is the 20th, which lies 19 cells after the first: cell 19 in February and cell 25
        // in August. It is selected because 20 is also passed to Show as the chosen day.
        EXPECT_EQ(At(c.firstCell + 19), Cell::Selected) << "today";
        EXPECT_EQ(At(c.firstCell + 18), Cell::Enable) << "yesterday";
        EXPECT_EQ(At(c.firstCell + 20), Cell::Disable) << "tomorrow";
    }
}

TEST_F(HubRewardScreens, PickingAnEarlierDayOffersTheAdAndTodayAgainThePlayButton) {
    const Engine::Ticks today = FromDate(2026, 1, 9, 9);
    // With Sunday as 0, the first of January 2026 is a Thursday and start is 4. Day d therefore
    // lies in cell start + d - 1, which puts today, the 9th, in cell 12.
    const int start = Game::LocalDate::DayOfWeek(FromDate(2026, 1, 1));
    // Days 1, 2 and 5 are played already and the 9th is the day chosen at the start.
    calendar->Show(today, 2, 3, {1, 2, 5}, 9);
    Frames(10);
    EXPECT_TRUE(Shown("Play"));
    EXPECT_FALSE(Shown("Reward"));
    EXPECT_EQ(At(start + 4), Cell::Completed);

    Tap(calendar->Cells()[static_cast<std::size_t>(start + 3)]->GameObject());
    EXPECT_EQ(calendar->ResultDay(), 4);
    EXPECT_EQ(At(start + 3), Cell::Selected);
    // Today keeps a state of its own when another day is selected, unlike other open days, which
    // go back to Enable.
    EXPECT_EQ(At(start + 8), Cell::EnableToday);
    EXPECT_FALSE(Shown("Play"));
    EXPECT_TRUE(Shown("Reward"));
    // A completed or later day cannot be picked.
    Tap(calendar->Cells()[static_cast<std::size_t>(start + 4)]->GameObject());
    // This cell is the 13th, four days after today. Both refused taps must leave the 4th chosen.
    Tap(calendar->Cells()[static_cast<std::size_t>(start + 12)]->GameObject());
    EXPECT_EQ(calendar->ResultDay(), 4);

    Tap(calendar->Cells()[static_cast<std::size_t>(start + 8)]->GameObject());
    EXPECT_EQ(calendar->ResultDay(), 9);
    EXPECT_EQ(At(start + 3), Cell::Enable);
    EXPECT_TRUE(Shown("Play"));
    // Picking days moves only ResultDay. Result stays None because neither Play nor Reward has
    // been pressed.
    EXPECT_EQ(calendar->Result(), UIDailyChallenge::ResultType::None);
}

TEST_F(HubRewardScreens, EveryDayPlayedLeavesNothingSelectedAndNoButton) {
    // The -1 stands for no chosen day. Both days up to today are played, so no day is left to
    // offer, and ResultDay hands the -1 back.
    calendar->Show(FromDate(2026, 1, 2, 9), 2, 2, {1, 2}, -1);
    Frames(10);
    EXPECT_FALSE(Shown("Play"));
    EXPECT_FALSE(Shown("Reward"));
    EXPECT_EQ(calendar->ResultDay(), -1);
}

TEST_F(HubRewardScreens, TheLadderOpensWhereItWasLeftTodayAndAtTheFirstRungAfterMidnight) {
    struct Case {
        Engine::Ticks lastStep;
        int offered;
    };
    SetNow(FromDate(2026, 3, 10, 12));
    // The same step 3 is passed both times and only the time of the last step differs. 8:00 today
    // keeps the third rung, while 23:00 yesterday is only 13 hours ago but on another date, so the
    // ladder starts at 1. The date decides, not the time gone by.
    for (const Case& c : {Case{FromDate(2026, 3, 10, 8), 3}, Case{FromDate(2026, 3, 9, 23), 1}}) {
        ladder->Show(3, 0, c.lastStep);
        Frame();
        EXPECT_EQ(ladder->ResultStep(), c.offered);
        ladder->Hide();
    }
    // Left open across midnight, the ladder drops back within a frame.
    ladder->Show(3, 0, FromDate(2026, 3, 10, 8));
    // One second past midnight and with no new Show, so the open ladder has to notice the change
    // of date in its own update.
    SetNow(FromDate(2026, 3, 11, 0, 0, 1));
    Frame();
    EXPECT_EQ(ladder->ResultStep(), 1);
}

TEST_F(HubRewardScreens, TheDialogWritesItsWaitsWithRoomBetweenTheUnits) {
    struct Case {
        Engine::Ticks span;
        const char* text;
    };
    // The units are the same as on the home button but with a space between them, "1d 2h" against
    // "1d1h". A zero second unit stays, as in "30m 0s", and even one tick below zero gives "0".
    for (const Case& c : {Case{30 * Engine::TicksPerMinute, "30m 0s"}, Case{30 * Engine::TicksPerSecond, "30s"},
                          Case{26 * Engine::TicksPerHour, "1d 2h"}, Case{-1, "0"}})
        EXPECT_EQ(UIStepReward::GetRemainTimeText(c.span), c.text);
}

TEST_F(HubRewardScreens, TheDailyBonusCardIsAsTallAsItsStepAndTheTitleStaysPut) {
    bonus->Show(100);
    Frames(10);
    const auto closed = Bounds(*bonus, "Card");
    // Canvas units per world unit, from the card's width.
    const float units = 880 / (closed.second.x - closed.first.x);
    const float titleDrop = (closed.second.y - Bounds(*bonus, "Title").second.y) * units;
    // Measured from the card's bottom edge up to the button's bottom edge, so a button hanging out
    // of the card would give a negative number.
    const float underOpen = (Bounds(*bonus, ChestAnimations::OpenButton).first.y - closed.first.y) * units;
    EXPECT_GT(underOpen, 40);
    EXPECT_LT(underOpen, 110) << "the closed card ends a short floor under the open button";

    // Forget drops the returned task without waiting for it. The opening then plays out over the
    // frames that follow.
    bonus->OpenChest().Forget();
    Frames(40);
    const auto grown = Bounds(*bonus, "Card");
    const float underClaim = (Bounds(*bonus, ChestAnimations::ClaimButton).first.y - grown.first.y) * units;
    EXPECT_GT(underClaim, 40) << "the claim stands inside the open card";
    EXPECT_LT(underClaim, 110);
    // The open card must be at least 100 canvas units taller, so the two floor checks cannot pass
    // on a card that never grew.
    EXPECT_GT((grown.second.y - grown.first.y) * units, (closed.second.y - closed.first.y) * units + 100);
    EXPECT_NEAR((grown.second.y - Bounds(*bonus, "Title").second.y) * units, titleDrop, 0.5f)
        << "the title keeps its place under the card's top edge";
}

} // namespace
} // namespace UiTest
