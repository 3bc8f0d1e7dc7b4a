/*
 * Checks the shipped room shapes against the grid they tile. The fixture sets the asset root
 * first, then the tests look shapes up by prefab name or walk the whole list. A shape's cells are
 * local to its room, and adding the home spot gives their place in the house.
 */
#include "engine/assets/AssetStore.h"
#include "home/content/RoomShapes.h"
#include "support/Folders.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>

namespace Game::HouseContent {
namespace {

class RoomShapeTest : public testing::Test {
protected:
    void SetUp() override { Engine::Assets::SetRoot(Testing::ShippedAssets()); }
};

TEST_F(RoomShapeTest, EveryHouseFillsItsGridWithEighteenRooms) {
    ASSERT_EQ(RoomShapes().size(), static_cast<std::size_t>(HouseCount * RoomsPerHouse));
    for (int house = 1; house <= HouseCount; ++house) {
        std::set<std::pair<int, int>> covered;
        for (int room = 1; room <= RoomsPerHouse; ++room) {
            const RoomShape* shape = FindRoomShape(RoomPrefabName(house, room));
            ASSERT_NE(shape, nullptr) << RoomPrefabName(house, room);
            // Block ids step by a hundred per house: house 2, room 3 must be 103.
            EXPECT_EQ(shape->BlockId, 100 * (house - 1) + room);
            for (Coordinate cell : shape->Cells()) {
                const Coordinate at = shape->HomeSpot + cell;
                EXPECT_TRUE(at.I() >= 0 && at.I() < 9 && at.J() >= 0 && at.J() < 8) << shape->PrefabName;
                // The insert reports false for a cell already taken, so two rooms sharing a cell
                // fail here.
                EXPECT_TRUE(covered.insert({at.I(), at.J()}).second)
                    << shape->PrefabName << " overlaps at " << at.ToString();
            }
        }
        // The grid is 9 by 8. With no cell outside it and none taken twice, 72 covered cells mean
        // that no gap is left.
        EXPECT_EQ(covered.size(), 72u) << "house " << house;
    }
}

TEST_F(RoomShapeTest, TheFirstRoomStandsAtFourZeroAndSizesAreMixed) {
    const RoomShape& first = *FindRoomShape("House1_Room01");
    EXPECT_EQ(first.HomeSpot, Coordinate(4, 0));
    std::set<std::pair<int, int>> sizes;
    for (const RoomShape& shape : RoomShapes())
        sizes.insert({shape.Width, shape.Depth});
    EXPECT_GE(sizes.size(), 5u);
}

TEST_F(RoomShapeTest, WallsStandOnTheRimOnly) {
    const RoomShape& room = *FindRoomShape("House1_Room09"); // 2 x 3
    EXPECT_TRUE(room.HasWall({0, 0}, Direction::Left));
    EXPECT_TRUE(room.HasWall({0, 0}, Direction::Down));
    EXPECT_FALSE(room.HasWall({0, 0}, Direction::Right));
    EXPECT_FALSE(room.HasWall({0, 0}, Direction::Up));
    EXPECT_TRUE(room.HasWall({1, 2}, Direction::Up));
    EXPECT_TRUE(room.HasWall({1, 2}, Direction::Right));
    // Across a width of 2 the cells are 0 and 1, so i = 2 must answer false although it borders
    // the rim.
    EXPECT_FALSE(room.HasWall({2, 0}, Direction::Left)); // outside the room
}

} // namespace
} // namespace Game::HouseContent
