/*
 * Checks how coins, gems, rewards and lives change, what is stored and which events go out. The
 * fixture supplies the clock, the save folder and a channel that records the events sent.
 * Resetting a saver inside a test forces the next read to come from storage, which shows that a
 * value was really written. Lives are worked out from the clock, so those tests advance the time
 * and read again.
 */
#include "ServicesFixture.h"
#include "services/economy/CoinUtils.h"
#include "services/economy/LivesUtils.h"
#include "services/economy/RewardUtils.h"

namespace {

using namespace Game;
using ServicesTest::ServicesFixture;
using Params = EventParameters;

class EconomyTest : public ServicesFixture {};

TEST_F(EconomyTest, AnUnchangedBalanceWritesAndReportsNothing) {
    // SaveCoin and SaveGem take the new balance, not a difference, so passing the present one is a
    // change of zero.
    CoinUtils::SaveCoin(CoinUtils::GetCoin(), "result");
    GemUtils::SaveGem(GemUtils::GetGem(), "continue");
    EXPECT_TRUE(channels->sent.empty());
    EXPECT_TRUE(FilesInSaveFolder().empty());
}

TEST_F(EconomyTest, SpendsAndGainsReportTheirAmountAndReason) {
    // The gems start at 1000, so 900 spent leaves 100.
    GemUtils::SaveGem(GemUtils::GetGem() - 900, "continue");
    EXPECT_EQ(GemUtils::GetGem(), 100);
    CoinUtils::SaveCoin(50, "result");
    // The balance goes from 50 to 20 and then to -10, a spend of 30 each time. A coin spend sends
    // two events while a gain or a gem spend sends one, which makes 1 + 1 + 2 + 2 = 6.
    CoinUtils::SaveCoin(20, "upgrade");
    CoinUtils::SaveCoin(-10, "upgrade");
    ASSERT_EQ(channels->sent.size(), 6u);
    EXPECT_EQ(channels->sent[0].parameters, (Params{{"status", "use"}, {"num", "900"}, {"reason", "continue"}}));
    EXPECT_EQ(channels->sent[1].parameters, (Params{{"num", "50"}, {"reason", "result"}}));
    EXPECT_EQ(channels->sent[2].name, "use_coin");
    EXPECT_EQ(channels->sent[3].parameters, (Params{{"value", "-30"}, {"resource_type", "COINS"}}));
    EXPECT_EQ(channels->sent[4].name, "use_coin");
    SaveData::CoinDataSaver::ResetInstance();
    EXPECT_EQ(CoinUtils::GetCoin(), -10) << "negative balances are kept";
}

TEST_F(EconomyTest, RewardLinesApplyInOrderAndReportOnlyGiveReward) {
    // Each line sends its own give_reward and no balance event, so the coin line, last of five, is
    // at index 4. The 6000 gems come on top of the starting 1000, and the 60 minutes of unlimited
    // life read as 3600 seconds.
    RewardUtils::GiveAndSaveRewards({{RewardType::Gem, 6000},
                                     {RewardType::Hint, 1},
                                     {RewardType::TimerBooster, 1},
                                     {RewardType::UnlimitedLife, 60},
                                     {RewardType::Coin, 10}},
                                    "shop");
    EXPECT_EQ(channels->Names(), std::vector<std::string>(5, "give_reward"));
    EXPECT_EQ(channels->sent[4].parameters, (Params{{"rewardType", "Coin"}, {"amount", "10"}, {"reason", "shop"}}));
    EXPECT_EQ(GemUtils::GetGem(), 7000);
    EXPECT_EQ(CoinUtils::GetCoin(), 10);
    EXPECT_EQ(SaveData::PlayerDataSaver::Instance().Data().HintNum, 2);
    EXPECT_TRUE(LivesUtils::IsUnlimitedTime());
    EXPECT_EQ(LivesUtils::GetLivesInfo().TimeLeft(), 3600);
}

TEST_F(EconomyTest, RefusedRewardLinesSayWhy) {
    // Caught by hand because the message itself is compared, which EXPECT_THROW would not do.
    try {
        RewardUtils::GiveReward({RewardType::Coin, 0}, "result");
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Reward amount is 0 or less. type=Coin");
    }
    // An amount of 0 is refused before anything is reported. A Life reward has a valid amount, so
    // its event has already gone out when the type is refused.
    EXPECT_TRUE(channels->sent.empty());
    EXPECT_THROW(RewardUtils::GiveReward({RewardType::Life, 1}, "result"), std::out_of_range);
    EXPECT_EQ(channels->Names(), std::vector<std::string>{"give_reward"});
}

TEST_F(EconomyTest, NoAdsTurnsAdsOffAtOnceAndIsStored) {
    RewardUtils::GiveReward({RewardType::NoAds, 1}, "shop");
    // The running ad manager must know at once, without a reload; the reset below then checks the
    // stored flag separately.
    EXPECT_TRUE(AdManager::Instance().IsNoAds());
    SaveData::PlayerDataSaver::ResetInstance();
    EXPECT_TRUE(SaveData::PlayerDataSaver::Instance().Data().NoAds);
}

TEST_F(EconomyTest, LivesFollowTheClock) {
    EXPECT_EQ(LivesUtils::GetLivesInfo().Lives(), 5);
    // A life takes 1800 seconds to come back, so one second after the loss 1799 are left.
    EXPECT_TRUE(LivesUtils::Decrement());
    Advance(1);
    EXPECT_EQ(LivesUtils::GetLivesInfo().Lives(), 4);
    EXPECT_EQ(LivesUtils::GetLivesInfo().TimeLeft(), 1799);
    Advance(1799);
    EXPECT_TRUE(LivesUtils::IsFull());

    LivesUtils::Decrement();
    LivesUtils::Decrement();
    LivesUtils::Decrement();
    EXPECT_EQ(LivesUtils::RemainCount(), 2);
    // Three missing lives take 5400 seconds; after 1800 of them 3600 remain, exactly two lives'
    // worth. On that boundary the third life is already there and the countdown shows a full 1800,
    // not 0.
    Advance(1800);
    EXPECT_EQ(LivesUtils::GetLivesInfo().Lives(), 3) << "exactly 3600 s before full";
    EXPECT_EQ(LivesUtils::GetLivesInfo().TimeLeft(), 1800) << "the next life is a whole half hour away";

    LivesUtils::SetLives(1);
    Advance(100);
    // Adding lives keeps the running countdown: 100 of the 1800 seconds have passed, so 1700
    // remain although the count goes from 1 to 4.
    LivesUtils::AddLives(3);
    EXPECT_EQ(LivesUtils::ShortageCount(), 1);
    EXPECT_EQ(LivesUtils::GetLivesInfo().TimeLeft(), 1700);

    LivesUtils::SetLives(0);
    LivesUtils::Decrement();
    EXPECT_EQ(LivesUtils::RemainCount(), -1) << "lives below zero are kept";
    EXPECT_TRUE(LivesUtils::IsEmpty());
    LivesUtils::Fill();
    EXPECT_TRUE(LivesUtils::IsFull());
}

TEST_F(EconomyTest, UnlimitedTimeExtendsFromItsEndOrFromNow) {
    LivesUtils::AddUnlimitedTime(10);
    // The first span is still running, so the second is added to its end: 10 + 60 = 70 minutes.
    // While it runs, Decrement returns false.
    LivesUtils::AddUnlimitedTime(60);
    EXPECT_EQ(LivesUtils::GetLivesInfo().TimeLeft(), 70 * 60);
    EXPECT_FALSE(LivesUtils::Decrement());
    LivesUtils::Increment();
    EXPECT_EQ(LivesUtils::ShortageCount(), 0);
    // The 70 minutes ended a minute ago. The new span counts from now and gives the full 60
    // minutes; counted from the old end it would give 59.
    Advance(71 * 60);
    LivesUtils::AddUnlimitedTime(60);
    EXPECT_EQ(LivesUtils::GetLivesInfo().TimeLeft(), 60 * 60);
    EXPECT_TRUE(LivesUtils::GetLivesInfo().IsUnlimited());
}

} // namespace
