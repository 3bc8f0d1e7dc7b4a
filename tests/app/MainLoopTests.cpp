// The main loop's road through a result in the real game: which state follows a result under the level-list
// pattern, what the rating does with one to five stars, and a result screen that is gone while the flow waits.
#include "GameRunFixture.h"
#include "platform/desktop/DesktopReview.h"
#include "ui/result/UIResult.h"

#include <string>

namespace Testing {
namespace {

class Loop : public GameRun {
protected:
    // Starts the level the player is on under the remote configuration, and plays every stage by pointer.
    void PlayLevel(int level, const std::string& remoteConfig = "{}") {
        WriteRemoteConfig(remoteConfig);
        Start("", State::LoadLevel, [level] { Player().Level = level; });
        do {
            ASSERT_TRUE(RunUntilPlaying());
            PlayStage();
            ASSERT_TRUE(RunUntil([] {
                return Controller()->CurrentState() != State::Game && Controller()->CurrentState() != State::Tutorial;
            }));
        } while (Controller()->CurrentState() == State::LoadNextStage);
        ASSERT_EQ(Controller()->CurrentState(), State::Result);
    }
    static Platform::Desktop::DesktopReview& Review() {
        return dynamic_cast<Platform::Desktop::DesktopReview&>(Platform::Services::Review());
    }
};

TEST_F(Loop, UnderPatternSeventeenTheFirstTwoLevelsGoStraightOnToTheNextAndLaterOnesHome) {
    struct Case {
        const char* pattern;
        int level;
        State next;
    };
    for (const Case& c :
         {Case{"17", 2, State::LoadLevel}, Case{"17", 3, State::LoadHome}, Case{"1", 2, State::LoadHome}}) {
        SCOPED_TRACE(std::string("pattern ") + c.pattern + ", level " + std::to_string(c.level));
        PlayLevel(c.level, std::string(R"({"lvptn":")") + c.pattern + "\"}");
        if (c.level == 3)
            TapWhenShown("UIReviewDialog", "NoThanks");
        TapWhenShown("UIResult", "Next");
        ASSERT_TRUE(RunUntil([] { return Controller()->CurrentState() != State::Result; }));
        EXPECT_EQ(Controller()->CurrentState(), c.next);
        EXPECT_EQ(Player().Level, c.level + 1);
        EXPECT_TRUE(errors.empty()) << errors.front();
        Stop();
        TearDown();
        SetUp();
    }
}

// After level 3 the player rates: four stars or more open the store's own review sheet; fewer go straight to the
// thanks.
TEST_F(Loop, OneToThreeStarsThankWithoutTheStoresSheetAndFourOpenIt) {
    for (const int stars : {1, 3, 4}) {
        SCOPED_TRACE(stars);
        PlayLevel(3);
        TapWhenShown("UIReviewDialog", "Star" + std::to_string(stars - 1));
        TapWhenShown("UIReviewDialog", "RateNow");
        const bool sheet = RunUntil([] { return Review().IsPromptShowing(); }, 120);
        EXPECT_EQ(sheet, stars >= 4);
        if (sheet)
            TapWhenShown("UIReviewPrompt", "Close");
        TapWhenShown("UIThanks", "Ok");
        TapWhenShown("UIResult", "Next");
        ASSERT_TRUE(RunUntilState(State::Home));
        EXPECT_TRUE(errors.empty()) << errors.front();
        Stop();
        TearDown();
        SetUp();
    }
}

// A screen gone while its flow waits pays nothing and the loop goes on, as every other wait does.
TEST_F(Loop, AResultScreenGoneWhileItsFlowWaitsPaysNothingAndTheGameGoesHome) {
    PlayLevel(2);
    ASSERT_TRUE(RunUntil([] { return Find("UIResult", "Next") != nullptr; }));
    const int coins = Coins();
    Engine::Destroy(Game::UI::UIResult::Instance()->GameObject());
    ASSERT_TRUE(RunUntilState(State::Home));
    EXPECT_EQ(Coins(), coins);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
} // namespace Testing
