/*
 * Checks the rules for owning houses, rooms, plots and furniture by calling the helper and reading
 * back its answers, the save, the coins and the reported events. Tests set the stage either
 * through the helper or by writing straight into the save that House() returns, since both work on
 * the same data. Where the master rows matter, a test changes a set from MakeMasters and passes it
 * to UseMasters before asking anything. A refused call is followed by ExpectError with the exact
 * message, and often by a check that the saved state did not move.
 */
#include "home/HomeFixture.h"

#include <stdexcept>

namespace HomeTest {
namespace {

using Game::SaveData::MyHouseBlockData;

class MyHouseHelperTest : public HomeFixture {};

TEST_F(MyHouseHelperTest, ANewSaveHasOneHouseWithItsFirstRoomAndItsFreePlot) {
    EXPECT_EQ(Helper().GetUnlockHouseCount(), 1);
    EXPECT_EQ(Helper().GetBlockData(1), (std::vector<MyHouseBlockData>{{1, 4, 0}}));
    // The list has an entry for each of the five houses, though only one is unlocked.
    EXPECT_EQ(Helper().GetAllBlockDataList().size(), 5u);
    EXPECT_TRUE(Helper().GetBlockData(2).empty());
    EXPECT_TRUE(Helper().IsUnlockedPropertyExtension(1));
    EXPECT_FALSE(Helper().IsUnlockedPropertyExtension(101));
    EXPECT_EQ(Helper().GetUnlockPropertyCoordList(1).size(), 40u);
    // Opening house 2 makes its free plot 101 count as unlocked without adding it to
    // UnlockPropertyIDs, so that list alone does not tell which plots are open.
    Helper().UnlockHouse();
    EXPECT_TRUE(Helper().IsUnlockedPropertyExtension(101));
    EXPECT_EQ(Helper().GetUnlockedPropertyCount(2), 1);
    EXPECT_TRUE(House().UnlockPropertyIDs == std::vector<int>{1}) << "the free plot of a new house is not bought";
}

// One row of the table: the state to set up and whether the next house may then open. ignoreCost
// lifts the coin check and nothing else.
struct Gate {
    int houses;
    std::vector<int> completed; // per house
    int coins;
    bool ignoreCost;
    bool opens;
};

// The rows give the rule. With one or two houses the newest needs 12 completed rooms, and {0, 12}
// shows that the earlier one does not count. From three houses on, each needs its 18. The price is
// 600, so 599 fails unless the cost is ignored, and after five houses nothing opens.
TEST_F(MyHouseHelperTest, TheNextHouseOpensOnlyWhenItsGateHolds) {
    const Gate gates[] = {
        {1, {11}, 600, false, false},
        {1, {12}, 600, false, true},
        {1, {12}, 599, false, false},
        {1, {12}, 599, true, true},
        {2, {0, 12}, 600, false, true},
        {2, {18, 11}, 600, false, false},
        {3, {17, 18, 18}, 600, false, false},
        {3, {18, 18, 17}, 600, false, false},
        {3, {18, 18, 18}, 600, false, true},
        {4, {18, 18, 18, 18}, 600, false, true},
        {5, {18, 18, 18, 18, 18}, 9999, true, false},
    };
    for (const Gate& gate : gates) {
        // The helpers below add to the save, so each row starts from a deleted one; otherwise
        // rooms completed for an earlier row would count in the next.
        Game::SaveData::MyHouseDataSaver::Instance().Delete();
        UnlockHouses(gate.houses);
        for (std::size_t k = 0; k < gate.completed.size(); ++k)
            CompleteRooms(static_cast<int>(k) + 1, gate.completed[k]);
        SetCoins(gate.coins);
        EXPECT_EQ(Helper().CanUnlockHouse(gate.ignoreCost), gate.opens)
            << gate.houses << " houses, " << ::testing::PrintToString(gate.completed) << ", " << gate.coins << " coins";
    }
}

TEST_F(MyHouseHelperTest, ASixthHouseNeverOpens) {
    UnlockHouses(5);
    Helper().UnlockHouse();
    ExpectError("Unable to unlock MyHouse any further.");
    // House 1 has no entry in this list, so five houses make four entries, and the refused call
    // adds none.
    EXPECT_EQ(House().ExpandedBlockDataList.size(), 4u);
    EXPECT_FALSE(Helper().IsUnlockHouse(6));
}

TEST_F(MyHouseHelperTest, ARoomCountsAsCompletedOnceOwnedAndEveryContentBought) {
    CompleteRooms(1, 3);
    // Rooms 4 and 5 each meet one half of the condition, so the count stays at the three that meet
    // both.
    House().UnlockBlockIDs.push_back(RoomId(1, 4));  // owned, nothing bought
    Helper().Upgrade(UpgradeId(RoomId(1, 5), 1), 1); // bought, not owned
    EXPECT_EQ(Helper().GetUpgradeCompletedRoomCount(1), 3);
    Masters m = MakeMasters(18);
    // Index 3 is the row of room 4, already owned above. With no contents left there is nothing
    // unbought in it, so the count goes from 3 to 4.
    m.upgrades.Blocks[3].Contents.clear();
    UseMasters(m);
    EXPECT_EQ(Helper().GetUpgradeCompletedRoomCount(1), 4) << "a room with nothing to buy is complete when owned";
}

TEST_F(MyHouseHelperTest, BuyingARoomPaysSavesAndReportsInOrder) {
    SetCoins(10);
    EXPECT_TRUE(Helper().BuyBlock(2));
    EXPECT_EQ(Game::CoinUtils::GetCoin(), 0);
    EXPECT_EQ(House().UnlockBlockIDs, std::vector<int>{2});
    EXPECT_EQ(Game::SaveData::AnalyticsDataSaver::Instance().Data().AddRoomCount, 1);
    // The payment is reported first, then the room, then the running total.
    EXPECT_EQ(channels->Names(), (std::vector<std::string>{"use_coin", "add_room", "add_room_count"}));
    SetCoins(50);
    // There are coins enough here, so the refusal comes from the room being owned already.
    EXPECT_FALSE(Helper().BuyBlock(2));
    ExpectError("Already bought. id=2");
    EXPECT_FALSE(Helper().BuyBlock(9999));
    ExpectError("Not found. id=9999");
    // One coin short of the price of 10: the purchase is refused and the coins stay as they were.
    SetCoins(9);
    EXPECT_FALSE(Helper().BuyBlock(3));
    EXPECT_EQ(Game::CoinUtils::GetCoin(), 9);
    // Rooms 1 and 2. The first room counts as unlocked although UnlockBlockIDs holds only 2.
    EXPECT_EQ(Helper().GetUnlockedMyHouseBlockMasterJsonList(1).size(), 2u);
}

TEST_F(MyHouseHelperTest, BuyingAnExtensionOpensItsCells) {
    SetCoins(20);
    EXPECT_TRUE(Helper().CanUnlockAnyProperties());
    EXPECT_TRUE(Helper().BuyProperty(2));
    EXPECT_EQ(Helper().GetUnlockPropertyCoordList(1).size(), 42u);
    EXPECT_EQ(channels->Names(), (std::vector<std::string>{"use_coin", "expand_property", "expand_property_count"}));
    UnlockHouses(2);
    // The free plot of an unlocked house is refused as already bought, although nobody paid for
    // it.
    EXPECT_FALSE(Helper().BuyProperty(101));
    ExpectError("Already bought. id=101");
    EXPECT_FALSE(Helper().GetPropertyCoordList(77).has_value());
    ExpectError("Not found. id=77");
}

TEST_F(MyHouseHelperTest, LayoutsAreSavedOnlyForUnlockedHouses) {
    UnlockHouses(2);
    Helper().SaveBlockData(2, {{101, 0, 0}});
    EXPECT_EQ(Helper().GetBlockData(2), (std::vector<MyHouseBlockData>{{101, 0, 0}}));
    // The list starts at house 2, so house 3 would be index 1. With two houses open there is only
    // index 0, and the layout is refused rather than added.
    Helper().SaveBlockData(3, {{201, 0, 0}});
    ExpectError("ExpandedBlockDataList[1] is not found. houseNumber=3");
    EXPECT_EQ(House().ExpandedBlockDataList.size(), 1u);
}

TEST_F(MyHouseHelperTest, SavedIdsWithoutRowsAreSkippedAndKept) {
    House().UnlockBlockIDs = {2, 999};
    Masters m = MakeMasters(18);
    // An upgrade row whose block has no room row: asking for its prop names gives an empty set,
    // not a failure.
    m.upgrades.Blocks.push_back(
        {.BlockId = 998,
         .Contents = {{.UpgradeId = 99801, .DescKey = "", .StorageKey = "", .PropName = "Chair", .Cost = 1}}});
    UseMasters(m);
    EXPECT_EQ(Helper().GetUnlockedMyHouseBlockMasterJsonList(1).size(), 2u);
    EXPECT_EQ(Helper().GetUpgradeCompletedRoomCount(1), 0);
    EXPECT_TRUE(Helper().GetLoadPropPrefabNamesSelectedPattern(998).empty());
    // Id 999 is passed over in the answers above but stays in the save; reading does not tidy the
    // list.
    EXPECT_EQ(House().UnlockBlockIDs, (std::vector<int>{2, 999}));
}

TEST_F(MyHouseHelperTest, SetupRefusesARepeatedRoomAndMayRunAgain) {
    Masters m = MakeMasters(2);
    m.rooms.Blocks.push_back(m.rooms.Blocks.front());
    EXPECT_THROW(UseMasters(m), std::invalid_argument);
    // Setup works again after the refused one, and a second run with the same rows does not take
    // them for repeats.
    UseMasters(MakeMasters(3));
    UseMasters(MakeMasters(3));
    EXPECT_NE(Helper().GetMyHouseBlockMasterByBlockId(3), nullptr);
    EXPECT_EQ(Helper().GetMyHouseBlockMasterByBlockId(4), nullptr);
    EXPECT_EQ(Helper().GetUpgradeBlockMasterByUpgradeId(303)->BlockId, 3);
}

TEST_F(MyHouseHelperTest, AnUpgradeKeepsItsPatternClaimsStorageAndPlace) {
    const int chair = UpgradeId(1, 3);
    EXPECT_TRUE(Helper().IsFirstUpgrade());
    EXPECT_EQ(Helper().GetSelectedPattern(chair), 0);
    Helper().Upgrade(chair, 1);
    EXPECT_TRUE(Helper().IsUpgraded(chair));
    EXPECT_FALSE(Helper().IsFirstUpgrade());
    EXPECT_FALSE(Helper().GetInStorage(chair));
    // Buying again is reported as an error and does not switch the pattern, which stays 1.
    Helper().Upgrade(chair, 2);
    ExpectError(fmt::format("Already exist. upgradeId={}", chair));
    EXPECT_EQ(Helper().GetSelectedPattern(chair), 1);

    const std::vector<int> request{2, 3, 4, 5};
    // For a content not yet bought, the whole request comes back as locked.
    EXPECT_EQ(Helper().GetLockedRewardPatterns(UpgradeId(1, 2), request), request);
    Helper().UnlockRewardPattern(chair, 2);
    Helper().UnlockRewardPattern(chair, 4);
    Helper().UnlockRewardPattern(chair, 4);
    ExpectError(fmt::format("UnlockRewardPattern pattern 4 is already exist. id={}", chair));
    // Claiming 2 and 4 leaves 3 and 5 of the request, in the order asked for.
    EXPECT_EQ(Helper().GetLockedRewardPatterns(chair, request), (std::vector<int>{3, 5}));

    Helper().PutInStorage(chair);
    EXPECT_TRUE(Helper().GetInStorage(chair));
    Helper().TakeOutStorage(chair);
    EXPECT_FALSE(Helper().GetInStorage(chair));
    // Storing a content that was never bought throws, while placing one, further down, only
    // reports an error.
    EXPECT_THROW(Helper().PutInStorage(UpgradeId(2, 3)), std::runtime_error);

    Helper().SetPositionAndRotation(chair, {0.5f, 0, 0.25f}, {0, 90, 0});
    // A second placement overwrites the first, so there is still one entry for the chair.
    Helper().SetPositionAndRotation(chair, {0.75f, 0, 0.25f}, {0, 180, 0});
    ASSERT_EQ(House().PositionDataList.size(), 1u);
    EXPECT_EQ(Helper().GetPositionData(chair)->EulerAngles, glm::vec3(0, 180, 0));
    Helper().SetPositionAndRotation(UpgradeId(2, 3), {}, {});
    ExpectError(fmt::format("Not found. upgradeId={}", UpgradeId(2, 3)));
}

TEST_F(MyHouseHelperTest, PropTemplatesAreNamedByRoomPropAndPattern) {
    EXPECT_EQ(Game::MyHouseHelper::ConvertPropPrefabName("R", "Walls", 0), "R_Walls_default");
    EXPECT_EQ(Game::MyHouseHelper::ConvertPropPrefabName("R", "Chair", 2), "R_Chair_2");
    EXPECT_TRUE(Game::MyHouseHelper::HasDefaultProp("Floors"));
    EXPECT_FALSE(Game::MyHouseHelper::CanPutInStorage("Walls"));
    Helper().Upgrade(UpgradeId(1, 1), 0);
    // Only one content was bought, yet both names come back: floors and walls have a default look
    // that is needed even before they are bought.
    EXPECT_EQ(Helper().GetLoadPropPrefabNamesSelectedPattern(1),
              (std::set<std::string>{"T1_01_Floors_default", "T1_01_Walls_default"}));
    Helper().Upgrade(UpgradeId(1, 3), 2);
    EXPECT_EQ(Helper().GetLoadPropPrefabNamesSelectedPattern(1, UpgradeId(1, 3)),
              std::set<std::string>{"T1_01_Chair_2"});
    EXPECT_TRUE(Helper().GetLoadPropPrefabNamesSelectedPattern(2, UpgradeId(2, 3)).empty());
    EXPECT_EQ(Helper().GetLoadPropPrefabNamesAllPattern(1, UpgradeId(1, 3), 3).size(), 3u);
    // A prop with a default look adds it to the three patterns, which makes four; the chair above
    // has none and gives three.
    EXPECT_EQ(Helper().GetLoadPropPrefabNamesAllPattern(1, UpgradeId(1, 2), 3).size(), 4u);
}

TEST_F(MyHouseHelperTest, OnlyOwnedRoomsOfUnlockedHousesHaveOpenUpgrades) {
    SetCoins(5);
    EXPECT_EQ(Helper().GetOpenUpgradeList().size(), 3u);
    EXPECT_TRUE(Helper().CanUpgradeAny());
    House().UnlockBlockIDs.push_back(RoomId(2, 1)); // bought in a house still locked
    // Owning a room is not enough: its house is still locked, so its contents do not join the
    // three of room 1.
    EXPECT_EQ(Helper().GetOpenUpgradeList().size(), 3u);
    EXPECT_FALSE(Helper().CanUpgradeAny(2));
    // With two of the three contents bought, the one left costs more than 4 coins, so nothing can
    // be upgraded.
    SetCoins(4);
    Helper().Upgrade(UpgradeId(1, 1), 1);
    Helper().Upgrade(UpgradeId(1, 2), 1);
    EXPECT_FALSE(Helper().CanUpgradeAny());
    EXPECT_EQ(Helper().GetUpgradedCount(1), 2);
}

} // namespace
} // namespace HomeTest
