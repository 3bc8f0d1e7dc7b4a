/*
 * Plays drags on one small house by calling its begin, moving, end and cancel handlers directly,
 * without pointer input. Begin lifts a room, MoveTo turns a target cell into the movement the
 * house expects, and the test then ends the drag and reads back cells, positions and counts. The
 * house judges a spot at every move and remembers the last valid one, so the order of the moves
 * decides the result, not just the final one. A room dropped without a usable spot leaves the
 * house, after which the fixture's raw pointer to it must not be used.
 */
#include "home/HomeFixture.h"
#include "services/sound/SoundEffectManager.h"

namespace HomeTest {
namespace {

using Game::Coordinate;
using Game::MyHouse;
using Game::MyHouseBlock;

// House 1 with a one-cell room 1 at (4, 0) and a 2 x 1 room 2 at (0, 0).
class HouseDragTest : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        RegisterRoom(1, 1);
        RegisterRoom(1, 2, 2, 1);
        // Only room 2 is listed, though room 1 is placed as well.
        House().UnlockBlockIDs = {2};
        // Each layout entry is a block id followed by its column and row. The rooms were
        // registered above because CreateHouse loads their templates.
        house = &CreateHouse(1, {{1, 4, 0}, {2, 0, 0}});
        one = house->GetBlockFromId(1);
        two = house->GetBlockFromId(2);
    }

    void Begin(MyHouseBlock& block) { house->OnBlockMoveBegin(block, block.Position(), glm::vec3(0), 0); }
    // Moves the dragged block so that its origin cell lies over the grid coordinate.
    void MoveTo(MyHouseBlock& block, Coordinate at) {
        const glm::vec3 to = house->Grid().ConvertToWorldPosition(at);
        // The house scales a movement by DragSpeed, so the distance is divided by it first. At a
        // speed of 2, a gap of 3 units would be passed as 1.5.
        house->OnBlockMoving((to - block.Position()) / MyHouse::DragSpeed);
    }
    Coordinate At(const MyHouseBlock& block) const { return house->Grid().ConvertToCoordinate(block.Position()); }

    MyHouse* house = nullptr;
    MyHouseBlock* one = nullptr;
    MyHouseBlock* two = nullptr;
};

TEST_F(HouseDragTest, AValidDropSnapsTheRoomAndGivesItsCellsTheirCoordinates) {
    Begin(*one);
    EXPECT_TRUE(house->BlockCollection().GetBlockCells({4, 0}).empty()) << "a dragged room holds no cell";
    MoveTo(*one, {2, 3});
    // The room stays lifted while it moves; only the drop brings it back to height 0.
    EXPECT_EQ(one->Position().y, MyHouseBlock::LiftHeight);
    house->OnBlockMoveEnd();
    EXPECT_EQ(At(*one), Coordinate(2, 3));
    EXPECT_EQ(one->Position().y, 0);
    EXPECT_EQ(one->BlockCells()[0]->Coordinate(), Coordinate(2, 3));
    EXPECT_EQ(house->BlockCollection().GetBlockCells({2, 3}).size(), 1u);
    EXPECT_EQ(house->GetBlockData(), (std::vector<Game::SaveData::MyHouseBlockData>{{1, 2, 3}, {2, 0, 0}}));
    EXPECT_EQ(house->CurrentMovingBlock(), nullptr);
}

TEST_F(HouseDragTest, APickUpAndAValidDropOfAPlacedRoomSoundOnceEach) {
    Engine::SceneManager::Active().CreateObject("Sound").AddComponent<Game::SoundEffectManager>().SetSettings(
        Game::SoundEffectSettings({{"move", nullptr}, {"fit", nullptr}}));
    auto played = [this] {
        std::vector<std::string> names;
        // The name sits between the six characters of the prefix and the first comma: in a line
        // starting Audio:fit, the comma is at 9, so three characters are taken.
        for (const auto& [level, line] : _log)
            if (line.starts_with("Audio:"))
                names.push_back(line.substr(6, line.find(',') - 6));
        return names;
    };
    Begin(*two);
    Frame();
    EXPECT_EQ(played(), std::vector<std::string>{"move"});
    MoveTo(*two, {2, 3});
    house->OnBlockMoveEnd();
    Frame();
    EXPECT_EQ(played(), (std::vector<std::string>{"move", "fit"})) << "a two-cell room sounds its fit once";
}

TEST_F(HouseDragTest, AnInvalidSpotOverlappingTheLastValidOneKeepsIt) {
    Begin(*two);
    MoveTo(*two, {3, 1});
    // The room covers (4, 1) and (5, 1) here, and the free plot ends at column 4. It still shares
    // (4, 1) with the valid spot before, so the drop falls back to (3, 1).
    MoveTo(*two, {4, 1}); // half on ground not bought, half on the remembered cells
    house->OnBlockMoveEnd();
    EXPECT_EQ(At(*two), Coordinate(3, 1));
    EXPECT_EQ(house->BlockCount(), 2);
}

TEST_F(HouseDragTest, DroppingARoomWhereItCannotStandTakesItOutOfTheHouse) {
    // The handle turns false once the room is destroyed, which the raw pointer cannot show.
    const Engine::Ref<MyHouseBlock> dragged(*two);
    Begin(*two);
    MoveTo(*two, {2, 1});
    // Covers (4, 0) and (5, 0), neither of them among the remembered cells (2, 1) and (3, 1), so
    // there is no spot to fall back to.
    MoveTo(*two, {4, 0}); // onto room 1, and off the cells it was shown on
    house->OnBlockMoveEnd();
    EXPECT_FALSE(dragged) << "the room goes back to the tray";
    EXPECT_EQ(house->BlockCount(), 1);
    EXPECT_EQ(house->GetBlockFromId(2), nullptr);
    EXPECT_EQ(At(*one), Coordinate(4, 0));
}

TEST_F(HouseDragTest, ACellOffTheGridOrOnLockedGroundIsNeverValid) {
    Begin(*two);
    MoveTo(*two, {8, 0}); // past the edge
    house->OnBlockMoveEnd();
    Begin(*one);
    MoveTo(*one, {5, 7}); // beyond the free plot
    house->OnBlockMoveEnd();
    // Neither room returns to the cell it was picked up from; both are gone.
    EXPECT_EQ(house->BlockCount(), 0);
}

TEST_F(HouseDragTest, ACancelledDragLeavesNoJudgementForTheNextOne) {
    Begin(*one);
    MoveTo(*one, {4, 3});
    house->OnBlockMoveCanceled();
    EXPECT_EQ(house->GetBlockFromId(1), nullptr) << "a cancel is an invalid drop";
    // The next drag's only spot lies half on ground not bought, half on the cancelled drag's cell.
    Begin(*two);
    // The cells are (4, 3) and (5, 3). Had the cancelled drag's (4, 3) stayed remembered, this
    // drop would overlap it and be accepted.
    MoveTo(*two, {4, 3});
    house->OnBlockMoveEnd();
    EXPECT_EQ(house->BlockCount(), 0) << "room 2 must not land where the cancelled drag was judged";
}

TEST_F(HouseDragTest, CallsWithoutADraggedRoomDoNothing) {
    house->OnBlockMoving({1, 0, 1});
    house->OnBlockMoveEnd();
    house->OnBlockMoveCanceled();
    EXPECT_EQ(house->BlockCount(), 2);
    EXPECT_EQ(At(*one), Coordinate(4, 0));
}

} // namespace
} // namespace HomeTest
