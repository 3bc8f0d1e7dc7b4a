// The home cheats on the shipped house masters: what each writes into the home record, and what it leaves.
#include "DebugPanelFixture.h"
#include "data/master/HouseMasterJson.h"
#include "home/MyHouseHelper.h"

#include <algorithm>

namespace Testing {
namespace {

using namespace Game::SaveData;
using Game::Master::UpgradeMasterJson;

// Starts the game at home and parses the house master for itself, so expected ids are computed
// from the shipped rows and not written into the tests. Several tests compare the record in memory
// and also the copy read back from storage, since an action that did not save would pass the first
// check alone.
class HomeOptions : public DebugPanelRun {
protected:
    void SetUp() override {
        DebugPanelRun::SetUp();
        StartAtHome();
        std::ifstream in(assets / "MyHouse" / "UpgradeMaster.txt");
        std::stringstream text;
        text << in.rdbuf();
        master = UpgradeMasterJson::Parse(text.str());
    }
    // The actions that load the master finish on a later frame.
    void RunAction(void (*action)()) {
        action();
        Frames(3);
    }
    // Keeps order and repeats, so a comparison with an expected list also fails on an id bought
    // twice.
    static std::vector<int> Ids(const std::vector<UpgradeData>& list) {
        std::vector<int> ids;
        for (const auto& data : list)
            ids.push_back(data.Id);
        return ids;
    }
    // Returns the upgrades of one room in master order, or an empty list for an id without a row.
    // Callers that index the result therefore need a room that has that many.
    std::vector<int> ContentIds(int blockId) const {
        std::vector<int> ids;
        for (const auto& block : master.Blocks)
            if (block.BlockId == blockId)
                for (const auto& content : block.Contents)
                    ids.push_back(content.UpgradeId);
        return ids;
    }
    static UpgradeData Upgrade(int id, int pattern) {
        UpgradeData data;
        data.Id = id;
        data.SelectedPattern = pattern;
        return data;
    }
    UpgradeMasterJson master;
};

TEST_F(HomeOptions, UnlockRoomsOpensEveryRoomOfTheMasterInItsOrder) {
    // The made-up id shows that the action replaces the list: 999 must be gone, not kept in front.
    House().UnlockBlockIDs = {999};
    RunAction(Options::UnlockRooms);
    std::vector<int> expected;
    for (const auto& block : master.Blocks)
        expected.push_back(block.BlockId);
    EXPECT_EQ(House().UnlockBlockIDs, expected);
    EXPECT_EQ(Stored<MyHouseDataSaver>().UnlockBlockIDs, expected);
}

TEST_F(HomeOptions, UnlockUpgradesTwiceBuysEachUpgradeOnceInItsFirstPattern) {
    RunAction(Options::UnlockUpgrades);
    RunAction(Options::UnlockUpgrades);
    std::vector<int> expected;
    for (const auto& block : master.Blocks)
        for (const auto& content : block.Contents)
            expected.push_back(content.UpgradeId);
    // The second run must find each upgrade present and add nothing, so the list is as long as the
    // master's contents, not twice that.
    EXPECT_EQ(Ids(House().UpgradeDataList), expected);
    EXPECT_TRUE(std::ranges::all_of(House().UpgradeDataList, [](const auto& d) { return d.SelectedPattern == 1; }));
    EXPECT_EQ(Stored<MyHouseDataSaver>().UpgradeDataList.size(), expected.size());
}

// Rooms placed in house 1 and house 2 get their upgrades; one already bought keeps its single entry and pattern.
TEST_F(HomeOptions, UnlockUpgradesInPlacedBuysThePlacedRoomsUpgradesOnceAndKeepsThoseBought) {
    // This is the room's third upgrade, so its place at the front of the list differs from master
    // order. If room 1 held a, b, c, d, the result would begin c, a, b, d and go on with room 101.
    const int bought = ContentIds(1)[2];
    House().BlockData = {{.BlockId = 1, .I = 0, .J = 0}};
    // The expanded list holds the houses from the second on, so its first entry is house 2.
    House().ExpandedBlockDataList = {{.BlockData = {{.BlockId = 101, .I = 0, .J = 0}}}};
    House().UpgradeDataList = {Upgrade(bought, 3)};
    RunAction(Options::UnlockUpgradesInPlaced);
    RunAction(Options::UnlockUpgradesInPlaced);

    std::vector<int> expected{bought};
    for (int blockId : {1, 101})
        for (int id : ContentIds(blockId))
            if (id != bought)
                expected.push_back(id);
    EXPECT_EQ(Ids(House().UpgradeDataList), expected);
    EXPECT_EQ(House().UpgradeDataList.front().SelectedPattern, 3);
    EXPECT_EQ(Ids(Stored<MyHouseDataSaver>().UpgradeDataList), expected);
}

// Houses 2 and up leave the record; what is of house 1, and what no master row knows, stays.
TEST_F(HomeOptions, DeleteExpandHouseKeepsTheFirstHouseAndIdsWithoutARow) {
    const int first = ContentIds(1)[0];
    const int second = ContentIds(101)[0];
    constexpr int unknown = 9999;
    std::vector<std::string> warnings;
    // The tap fills errors as well as warnings, so the later check for no errors covers lines
    // logged while it is in place.
    Engine::Log::SetTap([&](Engine::Log::Level level, std::string_view line) {
        if (level == Engine::Log::Level::Warning)
            warnings.emplace_back(line);
        if (level == Engine::Log::Level::Error)
            errors.emplace_back(line);
    });
    House() = {};
    House().BlockData = {{.BlockId = 1}, {.BlockId = 101}, {.BlockId = unknown}};
    House().UnlockBlockIDs = {2, 102, unknown};
    House().UpgradeDataList = {Upgrade(first, 1), Upgrade(second, 1), Upgrade(unknown, 1)};
    House().PositionDataList = {{.Id = first}, {.Id = second}};
    House().UnlockPropertyIDs = {1, 2, 101, 215, unknown};
    House().ExpandedBlockDataList = {{.BlockData = {{.BlockId = 101}}}, {}};

    Options::DeleteExpandHouse();
    const MyHouseData stored = Stored<MyHouseDataSaver>();
    EXPECT_TRUE(stored.ExpandedBlockDataList.empty());
    EXPECT_EQ(stored.BlockData, (std::vector<MyHouseBlockData>{{.BlockId = 1}, {.BlockId = unknown}}));
    EXPECT_EQ(stored.UnlockBlockIDs, (std::vector<int>{2, unknown}));
    EXPECT_EQ(Ids(stored.UpgradeDataList), (std::vector<int>{first, unknown}));
    ASSERT_EQ(stored.PositionDataList.size(), 1u);
    EXPECT_EQ(stored.PositionDataList[0].Id, first);
    EXPECT_EQ(stored.UnlockPropertyIDs, (std::vector<int>{1, 2, unknown}));
    // 9999 was put among the placed rooms, unlocked rooms, upgrades and properties, which makes
    // one warning for each of the four lists; the positions had none.
    EXPECT_EQ(std::ranges::count_if(warnings, [](const std::string& w) { return w.find("9999") != std::string::npos; }),
              4)
        << "each unknown id is told once";
    EXPECT_TRUE(errors.empty()) << errors.front();

    Options::DeleteExpandHouse();
    EXPECT_EQ(Ids(Stored<MyHouseDataSaver>().UpgradeDataList), (std::vector<int>{first, unknown}))
        << "nothing more to remove";
}

TEST_F(HomeOptions, AllPropToStoragePutsEveryPropButWallsAndFloorsAway) {
    RunAction(Options::UnlockUpgrades);
    // Put last, so that back() finds it again after the action.
    House().UpgradeDataList.push_back(Upgrade(9999, 1));
    Options::AllPropToStorage();
    const MyHouseData stored = Stored<MyHouseDataSaver>();
    std::size_t checked = 0;
    for (const auto& block : master.Blocks)
        for (const auto& content : block.Contents) {
            const auto data = std::ranges::find(stored.UpgradeDataList, content.UpgradeId, &UpgradeData::Id);
            ASSERT_NE(data, stored.UpgradeDataList.end());
            const bool structural = content.PropName == "Walls" || content.PropName == "Floors";
            EXPECT_EQ(data->InStorage, !structural) << content.PropName;
            ++checked;
        }
    // Guards against a master that parsed to few or no rows, when the loops above would pass
    // without checking anything.
    EXPECT_GT(checked, 400u);
    EXPECT_FALSE(stored.UpgradeDataList.back().InStorage) << "an upgrade without a row stays where it is";
}

TEST_F(HomeOptions, UnlockHouseOpensTheNextHouseUpToTheFifth) {
    // With the list empty only house 1 is open, so the four calls must raise the count to 2, 3, 4
    // and 5 and leave four stored entries.
    House().ExpandedBlockDataList.clear();
    for (int house = 2; house <= 5; ++house) {
        Options::UnlockHouse();
        EXPECT_EQ(Game::MyHouseHelper::Instance().GetUnlockHouseCount(), house);
    }
    EXPECT_EQ(Stored<MyHouseDataSaver>().ExpandedBlockDataList.size(), 4u);
}

} // namespace
} // namespace Testing
