// The two headers: what Show puts up, the clicks they raise, the hint's idle pulse and the level's name.
#include "ui/Screens.h"
#include "ui/level/GameModeTextHelper.h"
#include "ui/level/LevelFixture.h"
#include "ui/level/UIHeader.h"
#include "ui/level/UIHeaderV2.h"

#include <stdexcept>

namespace UiTest {
namespace {

using namespace Game::UI;
using Game::GameMode;

// Puts both headers in one scene, each reachable through its own Instance. They start hidden, so a
// test must call Show before it looks at parts or taps.
class HeaderTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        header = &AddScreen<UIHeader>(Scene());
        headerV2 = &AddScreen<UIHeaderV2>(Scene());
        Frame();
    }
    static bool Shown(const Engine::Component& screen, const char* path) {
        return screen.Transform().Find(path)->GameObject().ActiveInHierarchy();
    }
    static std::string TextOf(const Engine::Component& screen, const char* path) {
        // Reads a label even when it is out of view, so the text of the name not chosen can be
        // checked too.
        return screen.Transform().Find(path)->GameObject().GetComponent<Engine::Label>()->Text();
    }

    UIHeader* header = nullptr;
    UIHeaderV2* headerV2 = nullptr;
};

TEST_F(HeaderTest, BothStartHiddenAndAreFoundAsTheScenesHeaders) {
    EXPECT_EQ(UIHeader::Instance(), header);
    EXPECT_EQ(UIHeaderV2::Instance(), headerV2);
    EXPECT_FALSE(header->IsShow());
    EXPECT_FALSE(headerV2->IsShow());
}

TEST_F(HeaderTest, ShowNamesTheLevelInRedOnHardLevelsAndMarksTheAdUnderHintanim) {
    struct Case {
        bool hard;
        const char* hintanim;
    };
    // Show runs three times with no Hide in between, so going from hard back to plain also proves
    // that the earlier state is undone.
    for (const Case c : {Case{false, "0"}, Case{true, "0"}, Case{false, "1"}}) {
        SCOPED_TRACE(testing::Message() << (c.hard ? "hard" : "plain") << ", hintanim " << c.hintanim);
        Remote("hintanim", c.hintanim);
        header->Show(GameMode::Level, 14, c.hard);
        EXPECT_TRUE(header->IsShow());
        EXPECT_EQ(Shown(*header, "Header/Name/LevelText"), !c.hard);
        EXPECT_EQ(Shown(*header, "Header/Name/HardLevel"), c.hard);
        EXPECT_EQ(TextOf(*header, "Header/Name/LevelText"), "Level 14");
        // Both labels are written every time and hard only picks which one is in view.
        EXPECT_EQ(TextOf(*header, "Header/Name/HardLevel/HardLevelText"), "Level 14");
        EXPECT_EQ(Shown(*header, "Header/AdMark"), std::string(c.hintanim) == "1");
    }
    header->Hide();
    EXPECT_FALSE(header->IsShow());
}

TEST_F(HeaderTest, TheTimedAndPaintHeaderShowsThePartsItIsAskedFor) {
    struct Case {
        bool gauge, timer, timeBooster, paint;
    };
    // The second case turns off all that the first turned on and the third brings it back, so each
    // part must be set both ways and not only switched on.
    for (const Case c :
         {Case{true, true, true, false}, Case{false, false, false, true}, Case{true, true, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.gauge << c.timer << c.timeBooster << c.paint);
        headerV2->Show(GameMode::Level, 3, false, c.gauge, c.timer, c.timeBooster, c.paint);
        EXPECT_EQ(Shown(*headerV2, "Header/Gauge"), c.gauge);
        EXPECT_EQ(Shown(*headerV2, "Header/Timer"), c.timer);
        EXPECT_EQ(Shown(*headerV2, "Header/TimeBoosterButton"), c.timeBooster);
        EXPECT_EQ(Shown(*headerV2, "Header/PaintButton"), c.paint);
        // The hint button has no flag in Show and stays in view in every case.
        EXPECT_TRUE(Shown(*headerV2, "Header/HintButton"));
    }
    headerV2->SetInteractablePaint(false);
    EXPECT_FALSE(headerV2->PaintButton().AppButton().Interactable());
    headerV2->SetInteractableTimeBooster(false);
    EXPECT_FALSE(headerV2->TimeBoosterButton().AppButton().Interactable());
}

TEST_F(HeaderTest, EachButtonRaisesItsHeadersEventOnceInPlaceOfItsOwnHandlers) {
    int stray = 0;
    // Subscribed on the button itself, after the header was built and took it over. It must run
    // beside the header's own event, neither replacing it nor being dropped.
    headerV2->HintButton().AppButton().OnClickWithInterval().Subscribe(*headerV2, [&stray] { ++stray; });
    headerV2->Show(GameMode::Level, 3, false, true, true, true, true);
    int hints = 0, settings = 0, boosts = 0, paints = 0;
    headerV2->OnHintButtonClick().Subscribe(*headerV2, [&] { ++hints; });
    headerV2->OnSettingButtonClick().Subscribe(*headerV2, [&] { ++settings; });
    headerV2->OnTimeBoosterButtonClick().Subscribe(*headerV2, [&] { ++boosts; });
    headerV2->OnPaintButtonClick().Subscribe(*headerV2, [&] { ++paints; });
    // A frame passes before the taps, so the parts just shown are in place for the pointer.
    Frame();
    Tap(headerV2->HintButton().GameObject());
    Tap(headerV2->SettingButton().GameObject());
    Tap(headerV2->TimeBoosterButton().GameObject());
    Tap(headerV2->PaintButton().GameObject());
    // Comparing all four counters at once shows that each tap raised its own event once and no
    // other button's.
    EXPECT_EQ(std::vector({hints, settings, boosts, paints}), std::vector({1, 1, 1, 1}));
    EXPECT_EQ(stray, 1) << "a handler added after the header took the button still runs";

    header->Show(GameMode::Level, 3, false);
    int basicHints = 0;
    header->OnHintButtonClick().Subscribe(*header, [&] { ++basicHints; });
    Frame();
    // The older header is tapped by itself and has its own event, counted apart from the four
    // above.
    Tap(header->HintButton().GameObject());
    EXPECT_EQ(basicHints, 1);
}

TEST_F(HeaderTest, TheHintPulsesAfterThirtyIdleSecondsOnlyUnderHintanim) {
    // The same steps run with the switch off and then on. Only the checks that use on may differ.
    for (const char* hintanim : {"0", "1"}) {
        SCOPED_TRACE(testing::Message() << "hintanim " << hintanim);
        const bool on = std::string(hintanim) == "1";
        Remote("hintanim", hintanim);
        header->Show(GameMode::Level, 5, false);
        header->StartHintTimer();
        // 29.5 s stays just short of the 30 s limit and one more second passes it, so the pulse is
        // pinned to a narrow window without relying on the exact frame.
        Seconds(29.5);
        EXPECT_FALSE(header->HintButton().IsPlaying());
        Seconds(1);
        EXPECT_EQ(header->HintButton().IsPlaying(), on);

        // Reset does two things: it ends a running pulse and starts the wait again from zero. The
        // next 29.5 s would already show a pulse if the old time were kept.
        header->ResetHintTimer();
        Frame();
        EXPECT_FALSE(header->HintButton().IsPlaying()) << "a hint used stops the pulse";
        Seconds(29.5);
        EXPECT_FALSE(header->HintButton().IsPlaying()) << "and the 30 s count anew";
        Seconds(1);
        EXPECT_EQ(header->HintButton().IsPlaying(), on);

        header->StopHintTimer();
        Frame();
        EXPECT_FALSE(header->HintButton().IsPlaying());
        // 40 s is well past the limit, so a timer that had only been reset would have pulsed by
        // now.
        Seconds(40);
        EXPECT_FALSE(header->HintButton().IsPlaying()) << "a stopped timer never pulses";
    }
}

TEST_F(HeaderTest, LevelsAndDailyChallengeDaysHaveTheirNames) {
    EXPECT_EQ(GameModeTextHelper::GetLevelTextWord(GameMode::Level, 14), "Level 14");
    // A daily challenge gets its month from the saved data and only the day from the argument, so
    // the month must be set before the name is asked for. March 2026 with 7 gives "March 7".
    Game::SaveData::DailyChallengeDataSaver::Instance().Data().ChallengingYearMonth =
        Game::SaveData::YearMonth{2026, 3};
    EXPECT_EQ(GameModeTextHelper::GetLevelTextWord(GameMode::DailyChallenge, 7), "March 7");
    // 2 is cast to a mode without a name, which must throw and not fall back to a level name.
    EXPECT_THROW(GameModeTextHelper::GetLevelTextWord(static_cast<GameMode>(2), 1), std::out_of_range);

    EXPECT_EQ(GameModeTextHelper::ConvertMonthLocalizeKey(1), "DATE_JAN");
    EXPECT_EQ(GameModeTextHelper::ConvertMonthLocalizeKey(12), "DATE_DEC");
    // Months count from 1, so 0 and 13 are the nearest values outside the range on either side. An
    // index counted from 0 would be caught here.
    for (int month : {0, 13})
        EXPECT_THROW(GameModeTextHelper::ConvertMonthLocalizeKey(month), std::out_of_range) << month;
}

} // namespace
} // namespace UiTest
