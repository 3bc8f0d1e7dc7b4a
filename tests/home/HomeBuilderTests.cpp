/*
 * Builds the home from save data and master tables and checks its houses, rooms, locked cells,
 * weeds and placement. The fixture first registers the weed and room templates; a test then
 * changes the save if it needs to, and calls BuildHome. Weeds and layout are separate steps
 * applied to the finished group, and unlocking ground takes a refresh of the locks followed by a
 * removal of weeds.
 */
#include "engine/render/Camera.h"
#include "home/HomeFixture.h"
#include "home/HomeLayout.h"

#include <stdexcept>

namespace HomeTest {
namespace {

using Game::Coordinate;
using Game::MyHouseBuilder;

class HomeBuilderTest : public HomeFixture {
protected:
    // The base set-up has to run first, and the templates must be registered before a test builds
    // its home.
    void SetUp() override {
        HomeFixture::SetUp();
        RegisterWeeds();
        for (int house = 1; house <= 5; ++house)
            for (int room = 1; room <= 3; ++room)
                RegisterRoom(house, room, room, 1);
    }

    static int LockedCells(const Game::MyHouse& house) {
        return static_cast<int>(
            std::ranges::count_if(house.Grid().GridCells(), [](const Game::GridCell* c) { return c->IsLock(); }));
    }
};

// A grid has 9 by 8 cells, so 72 with (8, 7) as the last, and world x and z map to the two
// coordinates. In the first house 40 cells are free, and the 32 locked ones carry one weed each.
// The second house is locked throughout and has no room.
TEST_F(HomeBuilderTest, ANewHomeHasFiveHousesAndOneRoomOnTheFreePlot) {
    Game::MyHouseGroup& group = BuildHome();
    MyHouseBuilder::AppendWeeds(group);
    ASSERT_EQ(group.MyHouses().size(), 5u);
    for (Game::MyHouse* house : group.MyHouses()) {
        EXPECT_EQ(house->GameObject().Name(), fmt::format("MyHouse_{}", house->HouseNum()));
        ASSERT_EQ(house->Grid().GridCells().size(), 72u);
        EXPECT_EQ(house->Grid().GridCells().back()->Coordinate(), Coordinate(8, 7));
        EXPECT_EQ(house->Grid().ConvertToCoordinate({3, 0, 5}), Coordinate(3, 5));
        EXPECT_FALSE(house->Grid().GameObject().ActiveSelf()) << "the grid shows only in the floor plan";
    }
    const Game::MyHouse& first = *group.MyHouses()[0];
    EXPECT_EQ(first.GetBlockData(), (std::vector<Game::SaveData::MyHouseBlockData>{{1, 4, 0}}));
    EXPECT_EQ(LockedCells(first), 32);
    EXPECT_EQ(first.Weeds().WeedsParts().size(), 32u);
    EXPECT_EQ(LockedCells(*group.MyHouses()[1]), 72);
    EXPECT_EQ(group.MyHouses()[1]->BlockCount(), 0);
    EXPECT_EQ(group.GetBlockFromId(1), first.GetBlockFromId(1));
    // House numbers run from 1 to 5, unlike the indexes of MyHouses(), and a number outside that
    // range throws.
    EXPECT_THROW(group.GetMyHouse(6), std::invalid_argument);
}

// Of three saved rooms the one numbered 999 has no master row. Building logs a warning and goes on
// with the other two, without touching the save.
TEST_F(HomeBuilderTest, ASavedRoomWithoutAMasterRowIsSkippedAndKept) {
    House().BlockData = {{1, 4, 0}, {999, 0, 0}, {2, 0, 1}};
    House().UnlockBlockIDs = {2, 999};
    Game::MyHouseGroup& group = BuildHome();
    EXPECT_TRUE(Logged(Engine::Log::Level::Warning, "unlockBlockMasterJson is not found. BlockName=999"));
    EXPECT_EQ(group.MyHouses().size(), 5u);
    EXPECT_EQ(group.MyHouses()[0]->BlockCount(), 2);
    EXPECT_EQ(House().BlockData.size(), 3u) << "the save keeps the room for a game that knows it";
}

// The built room must keep its master row when the tables it came from are replaced, so it may not
// rely on the helper's current ones.
TEST_F(HomeBuilderTest, RoomsKeepTheirRowsWhenTheMastersAreSetUpAgain) {
    Game::MyHouseGroup& group = BuildHome();
    UseMasters(MakeMasters(1));
    UseMasters(MakeMasters(2));
    const Game::MyHouseBlock& room = *group.GetBlockFromId(1);
    EXPECT_EQ(room.BlockId(), 1);
    ASSERT_EQ(room.BlockMaster().Contents.size(), 3u);
    EXPECT_EQ(room.BlockMaster().Contents[2].PropName, "Chair");
}

// The purchase frees two cells, so 32 weeds become 30. A second removal finds nothing more to
// take, and a house without bought ground keeps all 72.
TEST_F(HomeBuilderTest, BoughtGroundLosesItsWeedsOnce) {
    Game::MyHouseGroup& group = BuildHome();
    MyHouseBuilder::AppendWeeds(group);
    Game::MyHouse& first = group.GetMyHouse(1);
    SetCoins(20);
    ASSERT_TRUE(Helper().BuyProperty(2));
    // The locks are brought up to date before the weeds are removed, because weeds belong on
    // locked cells only.
    MyHouseBuilder::RefreshPropertyLockStatus(first.Grid(), Helper().GetUnlockPropertyCoordList(1));
    MyHouseBuilder::RemoveUnnecessaryWeeds(group);
    EXPECT_EQ(first.Weeds().WeedsParts().size(), 30u);
    MyHouseBuilder::RemoveUnnecessaryWeeds(first);
    EXPECT_EQ(first.Weeds().WeedsParts().size(), 30u);
    EXPECT_EQ(group.GetMyHouse(3).Weeds().WeedsParts().size(), 72u);
    EXPECT_THROW(MyHouseBuilder::GetWeedsPartPrefab(0), std::invalid_argument);
}

// An area gives the middle of the grid's front edge. Column 4 of 9 is the middle one, so for an
// area at x = -14 the grid runs from -18 to -10, and its rows start at z = 2.
TEST_F(HomeBuilderTest, TheLayoutCentresEachGridOnItsArea) {
    Game::MyHouseGroup& group = BuildHome();
    auto& layout = Engine::SceneManager::Active().CreateObject("HomeLayout").AddComponent<Game::HomeLayout>();
    layout.SetGridAreas({{0, 0, 2}, {-14, 0, 2}, {-28, 0, 2}, {-42, 0, 2}, {-56, 0, 2}});
    layout.Setup(group);
    const Game::Grid& second = group.GetMyHouse(2).Grid();
    EXPECT_EQ(second.ConvertToWorldPosition({0, 0}), glm::vec3(-18, 0, 2));
    EXPECT_EQ(second.ConvertToWorldPosition({8, 7}), glm::vec3(-10, 0, 9));
    EXPECT_EQ(group.GetBlockFromId(1)->Position(), glm::vec3(0, 0, 2)) << "rooms move with their house";
    // Areas are indexed from 0, so 5 is already one past the last.
    EXPECT_THROW(layout.GetGridAreaCenterBottom(5), std::out_of_range);
    // With fewer areas than houses Setup reports an error and returns without throwing.
    layout.SetGridAreas({{0, 0, 0}});
    layout.Setup(group);
    ExpectError("Error: The number of houses (5) exceeds the number of grid areas (1). Please ensure that there are "
                "enough grid areas to place all houses.");
}

// The second argument is the number of unlocked houses, and houses beyond it are left out even
// when they are nearer.
TEST_F(HomeBuilderTest, TheHouseInViewIsTheNearestUnlockedOne) {
    Game::MyHouseGroup& group = BuildHome();
    auto& layout = Engine::SceneManager::Active().CreateObject("HomeLayout").AddComponent<Game::HomeLayout>();
    layout.SetGridAreas({{0, 0, 0}, {-14, 0, 0}, {-28, 0, 0}, {-42, 0, 0}, {-56, 0, 0}});
    layout.Setup(group);
    Engine::GameObject& eye = Engine::SceneManager::Active().CreateObject("Camera");
    auto& camera = eye.AddComponent<Engine::Camera>();
    Engine::Camera::SetScreenSize({540, 960});
    eye.Transform().SetPosition({-13, 12, -8});
    // Looking down at 55 degrees from a height of 12, the view meets the ground about 8.4 ahead,
    // near (-13, 0, 0.4). That is closest to house 2 at x = -14.
    eye.Transform().SetEulerAngles({55, 0, 0});
    EXPECT_EQ(group.GetClosestToScreenCenter(camera, 1)->HouseNum(), 1) << "house 2 is still locked";
    EXPECT_EQ(group.GetClosestToScreenCenter(camera, 2)->HouseNum(), 2);
    // Tilted upwards, the ray never meets the ground. The distance is then taken from the origin,
    // where house 1 stands, and an error is logged.
    eye.Transform().SetEulerAngles({-30, 0, 0});
    EXPECT_EQ(group.GetClosestToScreenCenter(camera, 2)->HouseNum(), 1) << "looking up measures from the origin";
    ExpectError("The Ray does not intersect with the plane.");
}

} // namespace
} // namespace HomeTest
