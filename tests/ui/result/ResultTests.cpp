/*
 * Plays whole claims through the two result screens and the gift, and checks the answer, the coins
 * credited and what stays visible. A test calls Show with the starting coins, the level's coins
 * and an optional gauge step, taps a button, and waits for Result to leave None, because the
 * answer comes only after the coins have flown. When the gauge step reaches its maximum, the gift
 * opens and its answer is passed back through the result screen that led to it. The screens share
 * one coin counter, so the expected total is the starting coins plus a single claim.
 */
#include "ui/result/ResultFixture.h"
#include "ui/result/UICompleteStage.h"
#include "ui/result/UIConfetti.h"

namespace UiTest {
namespace {

using Game::GiftProgressInfo;
using Game::UI::UIResult;
using Game::UI::UIResultGift;
using Game::UI::UIResultV2;

// Both button patterns exist in the same screen at once and the remote key decides which is
// active, so a test has to tap the Next of the active pattern.
constexpr const char* Next1 = "Dialog/Panel/Card/Content/Buttons/Pattern1/Next";
constexpr const char* Next2 = "Dialog/Panel/Card/Content/Buttons/Pattern2/Next";
constexpr const char* Reward = "Dialog/Panel/Card/Content/Buttons/Reward";

using ResultTest = ResultFixture;

// One screen is shown three times with a different key value, which proves that the key is read at
// Show and not just when the screen is built.
TEST_F(ResultTest, TheRemoteKeyPicksTheButtonLayoutAtEveryShow) {
    struct Case {
        const char* remote;
        bool second;
        const char* coinText;
        const char* rewardText;
    };
    // The value "7" behaves like "0", so an unexpected value falls back to the first pattern. For
    // 12 coins that pattern shows "+12" and the factor "x3", while the second shows the plain
    // amounts 12 and 12 x 3 = 36.
    for (const Case& c : {Case{"0", false, "+12", "x3"}, Case{"7", false, "+12", "x3"}, Case{"1", true, "12", "36"}}) {
        SetRemote(Key::rsltreward1, c.remote);
        result->Show(100, 12, std::nullopt);
        EXPECT_EQ(Child(*result, "Dialog/Panel/Card/Content/Buttons/Pattern1").ActiveSelf(), !c.second) << c.remote;
        EXPECT_EQ(Child(*result, "Dialog/Panel/Card/Content/Buttons/Pattern2").ActiveSelf(), c.second) << c.remote;
        EXPECT_EQ(TextOf(*result, std::string(c.second ? Next2 : Next1) + "/Face/Amount/Label"), c.coinText);
        EXPECT_EQ(TextOf(*result, std::string(Reward) + "/Face/Amount/Label"), c.rewardText) << c.remote;
        result->Hide();
        Frame();
    }
}

TEST_F(ResultTest, AClaimAnswersOnlyAfterTheLastCoinHasLandedAndOnlyOnce) {
    result->Show(100, 12, std::nullopt);
    Seconds(0.5);
    Tap(Child(*result, Next1));
    EXPECT_EQ(result->Result(), UIResult::ResultType::None) << "coins still in the air";
    // This second tap falls while the first claim's coins are flying. If it counted, the total
    // would be 124 instead of 100 + 12 = 112.
    Tap(Child(*result, Next1));
    ASSERT_TRUE(Within(2, [&] { return result->Result() != UIResult::ResultType::None; }));
    EXPECT_EQ(result->Result(), UIResult::ResultType::Close);
    EXPECT_EQ(result->AcquiredCoin(), 12);
    EXPECT_EQ(coin->Coin(), 112) << "the counter counted the coins in, once";
    EXPECT_EQ(coin->HeaderCoinText().Text(), "112");
    EXPECT_EQ(fly->FlyingCount(), 0u);

    result->Hide();
    // Hide clears the answer at once, but the panel needs time to close, so its visibility is
    // checked half a second later.
    EXPECT_EQ(result->Result(), UIResult::ResultType::None);
    Seconds(0.5);
    EXPECT_FALSE(Child(*result, "Dialog/Panel").ActiveSelf());
    EXPECT_FALSE(Child(*coin, "Safe area").ActiveInHierarchy()) << "Hide takes the coin counter along";
}

TEST_F(ResultTest, AWatchedAdTriplesTheCoinsAndAnAdClosedEarlyChangesNothing) {
    // With watched false the ad ends without a reward. The claim must then stay open, or the
    // second tap on the same button could not succeed.
    ads->watched = false;
    result->Show(0, 12, std::nullopt);
    Seconds(0.5);
    Tap(Child(*result, Reward));
    Seconds(2);
    EXPECT_EQ(result->Result(), UIResult::ResultType::None);
    EXPECT_EQ(coin->Coin(), 0);

    ads->watched = true;
    Tap(Child(*result, Reward));
    ASSERT_TRUE(Within(2, [&] { return result->Result() != UIResult::ResultType::None; }));
    EXPECT_EQ(result->Result(), UIResult::ResultType::RewardWithoutGift);
    // The level's 12 coins are tripled to 36. The counter started at 0, so it shows the same
    // number.
    EXPECT_EQ(result->AcquiredCoin(), 36);
    EXPECT_EQ(coin->Coin(), 36);
    // Two entries, one for each tap on Reward: the ad that was closed early was asked for under
    // the same placement as the one watched.
    EXPECT_EQ(ads->placements, (std::vector<std::string>{"resultreward", "resultreward"}));
    Seconds(0.3);
    // The claim has been answered by now, so a tap on the other button must neither replace the
    // answer nor add another 12 coins.
    Tap(Child(*result, Next1));
    Seconds(2);
    EXPECT_EQ(result->Result(), UIResult::ResultType::RewardWithoutGift) << "one claim per show";
    EXPECT_EQ(coin->Coin(), 36);
}

TEST_F(ResultTest, AGaugeStepBelowTheMaximumKeepsTheButtonsAndNeverOpensTheGift) {
    // The step runs from 3 to 4 of 11. The gauge starts at 3/11, shown as 27%, and ends at 4/11,
    // shown as 36%, so the fractions 27.27 and 36.36 both lose their decimals.
    result->Show(0, 12, GiftProgressInfo(3, 4, 11));
    EXPECT_EQ(TextOf(*result, "Dialog/Panel/Card/Content/Gauge/Bar/Percent"), "27%");
    EXPECT_TRUE(Child(*result, "Dialog/Panel/Card/Content/Buttons").ActiveSelf());
    // Four seconds is longer than the full-gauge test below allows for its gauge and gift
    // together, so a gift opened by mistake would be showing by now.
    Seconds(4);
    EXPECT_EQ(TextOf(*result, "Dialog/Panel/Card/Content/Gauge/Bar/Percent"), "36%");
    EXPECT_FALSE(gift->GameObject().Transform().Find("Dialog/Panel")->GameObject().ActiveSelf());
    EXPECT_EQ(result->Result(), UIResult::ResultType::None);
}

TEST_F(ResultTest, AFullGaugeHidesTheButtonsRestsOnTheGiftAndTheGiftBecomesTheResult) {
    result->Show(50, 12, GiftProgressInfo(9, 10, 10));
    // A step that fills the gauge takes the buttons away from the start, so the level's coins
    // cannot be claimed here as well as in the gift.
    EXPECT_FALSE(Child(*result, "Dialog/Panel/Card/Content/Buttons").ActiveSelf());
    ASSERT_TRUE(Within(3, [&] {
        return result->GameObject()
            .Transform()
            .Find("Dialog/Panel/Card/Content/Gauge")
            ->GameObject()
            .GetComponent<Game::UI::ResultProgression>()
            ->IsGiftGetAnimationCompleted();
    })) << "the gauge goes on to GetIdle by itself";
    EXPECT_EQ(TextOf(*result, "Dialog/Panel/Card/Content/Gauge/Bar/Percent"), "100%");
    ASSERT_TRUE(Within(1.5, [&] { return Child(*gift, "Dialog/Panel").ActiveSelf(); }));
    // The gift offers the level's 12 coins plus 60, which is 72, and twice that, 144, for watching
    // an ad.
    EXPECT_EQ(TextOf(*gift, "Dialog/Panel/Card/Claim/Face/Amount/Label"), "+72");
    EXPECT_EQ(TextOf(*gift, "Dialog/Panel/Card/Reward/Face/Content/Label"), "+144");
    Seconds(0.5);
    Tap(Child(*gift, "Dialog/Panel/Card/Claim"));
    ASSERT_TRUE(Within(2, [&] { return result->Result() != UIResult::ResultType::None; }));
    EXPECT_EQ(gift->Result(), UIResultGift::ResultType::Claim);
    // The result screen reports Gift and takes over the gift's amount, so a caller can read both
    // from the screen it showed. The counter goes from 50 to 122.
    EXPECT_EQ(result->Result(), UIResult::ResultType::Gift);
    EXPECT_EQ(result->AcquiredCoin(), 72);
    EXPECT_EQ(coin->Coin(), 122);
    result->Hide();
    Seconds(0.5);
    EXPECT_FALSE(Child(*gift, "Dialog/Panel").ActiveSelf()) << "Hide closes the gift too";
    // This differs from the result screen, whose own answer goes back to None on Hide.
    EXPECT_EQ(gift->Result(), UIResultGift::ResultType::Claim) << "the gift keeps its answer";
}

TEST_F(ResultTest, TheGiftTakenAfterAnAdIsTwiceTheLevelsCoinsAndSixty) {
    // The second result screen leads to the same gift object, here with a step from 14 to 15 of
    // 15. Watching the ad pays (12 + 60) x 2 = 144.
    resultV2->Show(0, 12, GiftProgressInfo(14, 15, 15));
    ASSERT_TRUE(Within(4, [&] { return Child(*gift, "Dialog/Panel").ActiveSelf(); }));
    Seconds(0.5);
    Tap(Child(*gift, "Dialog/Panel/Card/Reward"));
    ASSERT_TRUE(Within(2, [&] { return resultV2->Result() != UIResultV2::ResultType::None; }));
    EXPECT_EQ(gift->Result(), UIResultGift::ResultType::Reward);
    EXPECT_EQ(resultV2->Result(), UIResultV2::ResultType::GiftReward);
    EXPECT_EQ(resultV2->AcquiredCoin(), 144);
    EXPECT_EQ(coin->Coin(), 144);
    // The single entry shows that the gift asks for its ad under its own placement and that the
    // result's reward ad was not requested on the way.
    EXPECT_EQ(ads->placements, std::vector<std::string>{"resultgift"});
}

TEST_F(ResultTest, TheSecondResultShowsBothAmountsAndClaimsLikeTheFirst) {
    resultV2->Show(5, 20, std::nullopt);
    // Both amounts are plain numbers here: 20 for Next and 20 x 3 = 60 for the ad.
    EXPECT_EQ(TextOf(*resultV2, "Dialog/Panel/Card/Content/Buttons/Next/Face/Amount/Label"), "20");
    EXPECT_EQ(TextOf(*resultV2, "Dialog/Panel/Card/Content/Buttons/Reward/Face/Amount/Label"), "60");
    EXPECT_FALSE(Child(*resultV2, "Dialog/Panel/Card/Content/Gauge").ActiveSelf()) << "no gauge without its step";
    Seconds(0.5);
    Tap(Child(*resultV2, "Dialog/Panel/Card/Content/Buttons/Next"));
    ASSERT_TRUE(Within(2, [&] { return resultV2->Result() == UIResultV2::ResultType::Close; }));
    EXPECT_EQ(resultV2->AcquiredCoin(), 20);
    EXPECT_EQ(coin->Coin(), 25);
}

TEST_F(ResultTest, ConfettiAndTheStageRibbonNeverTakeATapAndStopClearsTheConfetti) {
    auto& confetti = Game::UI::AddScreen<Game::UI::UIConfetti>(Scene());
    auto& stage = Game::UI::AddScreen<Game::UI::UICompleteStage>(Scene());
    Frame();
    confetti.Play();
    stage.Play();
    result->Show(0, 12, std::nullopt);
    Seconds(0.5);
    auto& shower = *Child(confetti, "Shower").GetComponent<Game::UI::ConfettiEmitter>();
    auto& cannon = *Child(confetti, "Cannon").GetComponent<Game::UI::ConfettiEmitter>();
    // Enough pieces must be alive at this moment, or the tap check below would pass simply because
    // nothing was in the way.
    EXPECT_GT(shower.AliveCount() + cannon.AliveCount(), 50);
    EXPECT_TRUE(Hittable(Child(*result, Next1))) << "the pieces and the ribbon let the tap through";
    confetti.Stop();
    EXPECT_EQ(shower.AliveCount() + cannon.AliveCount(), 0);
    // Stop empties both emitters at once; the extra second would reveal a shower that went on
    // emitting new pieces.
    Seconds(1);
    EXPECT_EQ(shower.AliveCount(), 0) << "a stopped shower stays stopped";
}

} // namespace
} // namespace UiTest
