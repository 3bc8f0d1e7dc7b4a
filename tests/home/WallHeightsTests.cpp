#include "home/FullHome.h"
#include "home/HomeFixture.h"
#include "home/WallHeights.h"
#include "home/rooms/HeightSwitcherController.h"
#include "support/Folders.h"

#include <filesystem>
#include <map>

namespace HomeTest {
namespace {

using Game::Coordinate;
using D = Game::Direction;
using H = Game::WallHeights::Height;

// Rooms of house 1: room 2 is two cells wide, the others one cell. Heights do not look at the ground's locks.
class WallHeightsTest : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        for (auto [room, w] : {std::pair{1, 1}, {2, 2}, {3, 1}, {4, 1}})
            RegisterRoom(1, room, w, 1);
    }

    struct Heights {
        std::map<std::tuple<int, int, int, D>, H> walls;   // (block, local i, local j, side)
        std::map<std::tuple<int, int, int, D>, H> pillars; // the same, for the pillar of that side
    };

    Heights Compute(const std::vector<Game::SaveData::MyHouseBlockData>& rooms, bool allowTall = true) {
        Game::MyHouse& house = CreateHouse(1, rooms);
        const Game::WallHeights::Plan plan = Game::WallHeights::Compute(house.BlockCollection().Blocks(), allowTall);
        Heights heights;
        for (const auto& p : plan.walls)
            heights.walls[{p.block->BlockId(), p.local.I(), p.local.J(), p.side}] = p.height;
        for (const auto& p : plan.pillars)
            heights.pillars[{p.block->BlockId(), p.local.I(), p.local.J(), p.side}] = p.height;
        house.GameObject().Destroy();
        return heights;
    }
};

TEST_F(WallHeightsTest, ARoomAloneHasTallBackWallsAndShortFrontWalls) {
    const Heights h = Compute({{1, 4, 3}});
    EXPECT_EQ(h.walls, (std::map<std::tuple<int, int, int, D>, H>{{{1, 0, 0, D::Up}, H::Tall},
                                                                  {{1, 0, 0, D::Right}, H::Short},
                                                                  {{1, 0, 0, D::Down}, H::Short},
                                                                  {{1, 0, 0, D::Left}, H::Tall}}));
    // Up: the up-left corner; Right: up-right; Down: down-right; Left: down-left.
    EXPECT_EQ(h.pillars, (std::map<std::tuple<int, int, int, D>, H>{{{1, 0, 0, D::Up}, H::Tall},
                                                                    {{1, 0, 0, D::Right}, H::Tall},
                                                                    {{1, 0, 0, D::Down}, H::Short},
                                                                    {{1, 0, 0, D::Left}, H::Tall}}));
}

TEST_F(WallHeightsTest, NeighboursLowerTheWallsThatWouldHideThem) {
    struct Case {
        std::vector<Game::SaveData::MyHouseBlockData> rooms;
        std::tuple<int, int, int, D> wall;
        H height;
    };
    const Case cases[] = {
        {{{1, 3, 2}, {3, 4, 2}}, {3, 0, 0, D::Left}, H::Short},  // the room across is right there
        {{{1, 3, 2}, {3, 4, 2}}, {1, 0, 0, D::Right}, H::Short}, // front walls always are
        {{{1, 3, 2}, {3, 4, 2}}, {1, 0, 0, D::Left}, H::Tall},
        {{{1, 3, 2}, {3, 0, 2}}, {1, 0, 0, D::Left}, H::Medium}, // three cells to the left
        {{{1, 3, 2}, {3, 2, 5}}, {1, 0, 0, D::Left}, H::Medium}, // left and three up
        {{{1, 3, 2}, {3, 3, 3}}, {1, 0, 0, D::Up}, H::Short},
        {{{1, 3, 2}, {3, 3, 7}}, {1, 0, 0, D::Up}, H::Medium},          // five up
        {{{1, 3, 2}, {3, 2, 4}}, {1, 0, 0, D::Up}, H::Medium},          // left one, up two
        {{{1, 3, 2}, {3, 3, 7}, {4, 8, 3}}, {4, 0, 0, D::Up}, H::Tall}, // nothing near enough
    };
    for (const Case& c : cases) {
        const Heights h = Compute(c.rooms);
        const auto it = h.walls.find(c.wall);
        ASSERT_NE(it, h.walls.end());
        EXPECT_EQ(it->second, c.height) << ::testing::PrintToString(c.rooms.back().I) << " "
                                        << ::testing::PrintToString(c.rooms.back().J);
    }
}

TEST_F(WallHeightsTest, WithoutTallEveryWallAndPillarIsShort) {
    const Heights h = Compute({{1, 4, 3}, {2, 0, 0}}, false);
    EXPECT_EQ(h.walls.size(), 4u + 6u) << "no wall stands between two cells of one room";
    for (const auto& [key, height] : h.walls)
        EXPECT_EQ(height, H::Short);
    for (const auto& [key, height] : h.pillars)
        EXPECT_EQ(height, H::Short);
}

TEST_F(WallHeightsTest, APillarJoinsOnlyTheWallsOfItsOwnCorner) {
    const std::set<Game::WallHeights::WallKey> left{{2, 2, D::Left}};
    EXPECT_TRUE(Game::WallHeights::PillarRequired(left, 2, 2, D::Up));
    EXPECT_TRUE(Game::WallHeights::PillarRequired(left, 2, 2, D::Left));
    EXPECT_FALSE(Game::WallHeights::PillarRequired(left, 2, 2, D::Right));
    EXPECT_FALSE(Game::WallHeights::PillarRequired(left, 3, 2, D::Up));
}

} // namespace
} // namespace HomeTest

namespace HomeTest {
namespace {

// The shipped rooms carry a wall piece or pillar for each side the rule decides, and show what it decided.
class ShippedWallsTest : public HomeFixture {};

TEST_F(ShippedWallsTest, EveryRoomOfAFurnishedHouseShowsTheRuleOnItsPieces) {
    Engine::Assets::SetRoot(Testing::ShippedAssets());
    Game::MyHouseBlockTemplates::Register();
    Game::HouseContent::RegisterHouseTemplates();
    const ShippedMasters shipped = LoadShippedMasters();
    masters = {shipped.rooms, shipped.upgrades, shipped.properties};
    FurnishEverything(shipped);
    Game::MyHouseGroup& group = BuildHome();
    Game::MyHouseBuilder::RefreshWalls(group);
    const std::vector<Game::MyHouseBlock*> blocks = group.GetMyHouse(1).BlockCollection().Blocks();
    const Game::WallHeights::Plan plan = Game::WallHeights::Compute(blocks, true);
    int shown = 0;
    std::set<H> heights;
    for (const Game::WallHeights::Piece& piece : plan.walls)
        for (Game::HeightSwitcherController* controller : piece.block->Room()->GetAllHSwitchersController())
            for (const Game::MyHouseHeightSwitcher* wall : controller->GetWallSwitchers(piece.local, piece.side)) {
                EXPECT_EQ(wall->DefaultHeight(), piece.height);
                heights.insert(piece.height);
                ++shown;
            }
    EXPECT_GE(shown, static_cast<int>(plan.walls.size())) << "every outer side has its wall piece";
    // In a full house every neighbour is there: walls inside are short, the back and left rims tall.
    EXPECT_EQ(heights, (std::set<H>{H::Tall, H::Short}));
}

} // namespace
} // namespace HomeTest
