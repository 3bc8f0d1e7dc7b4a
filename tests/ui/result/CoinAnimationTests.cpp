/*
 * Flies the coins of a claim to the header's coin label and checks their amounts, their number and
 * the callbacks. PlayAnimation launches the coins at once, so FlyingCount can be read straight
 * after it, while landings need Seconds or Frame to move time on. As coins land, the label and the
 * counter's balance rise together, and the next fly starts from that balance.
 */
#include "ui/result/ResultFixture.h"

#include <algorithm>
#include <numeric>

namespace UiTest {
namespace {

using CoinAnimationTest = ResultFixture;

TEST_F(CoinAnimationTest, TheCoinsOfAClaimAddUpToItAndAtMostThirtyFly) {
    struct Case {
        int claim;
        std::size_t flying;
        int largest; // the last coin takes what the shares leave
    };
    // For 100, thirty coins share 100 / 30 = 3 each; 29 of them carry 87 and the last takes 13.
    for (const Case& c : {Case{7, 7, 1}, Case{100, 30, 13}, Case{1, 1, 1}}) {
        Engine::Label& text = coin->HeaderCoinText();
        coin->Show(40);
        // The callbacks hold these by reference, so the flight must end within the same round.
        std::vector<int> values;
        bool done = false;
        fly->PlayAnimation(
            40, c.claim, c.claim, {0, 0, 0}, text.GameObject().Transform().Position(), 1, 0.2f, 0.3f, text,
            [&](int value) { values.push_back(value); }, [&] { done = true; });
        EXPECT_EQ(fly->FlyingCount(), c.flying) << c.claim;
        Seconds(2);
        EXPECT_TRUE(done);
        EXPECT_EQ(values.size(), c.flying);
        EXPECT_EQ(std::accumulate(values.begin(), values.end(), 0), c.claim);
        EXPECT_EQ(*std::max_element(values.begin(), values.end()), c.largest);
        EXPECT_EQ(text.Text(), std::to_string(40 + c.claim));
    }
}

TEST_F(CoinAnimationTest, ASecondFlyCountsOnFromTheBalanceTheFirstLeft) {
    coin->Show(10);
    Engine::Label& text = coin->HeaderCoinText();
    int landed = 0;
    // This callback comes once per fly, not once per coin.
    fly->PlayAnimation(coin->Coin(), 5, {0, 0, 0}, text, [&] { ++landed; });
    Seconds(2);
    EXPECT_EQ(coin->Coin(), 15) << "a landing moves the counter's balance with its label";
    fly->PlayAnimation(coin->Coin(), 7, {0, 0, 0}, text, [&] { ++landed; });
    Seconds(2);
    EXPECT_EQ(landed, 2);
    EXPECT_EQ(text.Text(), "22");
    EXPECT_EQ(coin->Coin(), 22);
}

TEST_F(CoinAnimationTest, AClaimOfNothingFliesNothingAndNeverCallsBack) {
    coin->Show(10);
    bool called = false;
    // Nobody may wait for the callback of an empty claim.
    fly->PlayAnimation(10, 0, {0, 0, 0}, coin->HeaderCoinText(), [&] { called = true; });
    EXPECT_EQ(fly->FlyingCount(), 0u);
    Seconds(2);
    EXPECT_FALSE(called);
    EXPECT_EQ(coin->HeaderCoinText().Text(), "10");
}

TEST_F(CoinAnimationTest, ForcingTheClaimLandsEveryCoinAtOnce) {
    coin->Show(0);
    bool done = false;
    fly->PlayAnimation(0, 50, {0, 0, 0}, coin->HeaderCoinText(), [&] { done = true; });
    Frame();
    // Finishes inside the call, callback included, with no further frame needed.
    fly->ForceCompleteClaimAnimation();
    EXPECT_TRUE(done);
    EXPECT_EQ(fly->FlyingCount(), 0u);
    EXPECT_EQ(coin->Coin(), 50);
    fly->PlayAnimation(50, 3, {0, 0, 0}, coin->HeaderCoinText(), nullptr);
    EXPECT_EQ(fly->FlyingCount(), 3u) << "landed coins went back to the pool and fly again";
    Seconds(2);
    EXPECT_EQ(coin->Coin(), 53);
}

} // namespace
} // namespace UiTest
