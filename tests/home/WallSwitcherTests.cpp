// The walls of a room: one switcher per wall piece and pillar, found by cell and side, each showing one height.
#include "RoomFixture.h"
#include "home/rooms/HeightSwitcherController.h"

namespace HouseTest {
namespace {

using Game::Direction;
using H = Game::MyHouseHeightSwitcher::HeightType;

TEST_F(RoomFixture, EveryRimSideHasAWallAndEveryWalledCornerAPillar) {
    Game::MyHouseRoom& room = Build("House1_Room09", Row(9)); // 2 x 3
    const std::vector<Game::HeightSwitcherController*> controllers = room.GetAllHSwitchersController();
    ASSERT_EQ(controllers.size(), 1u) << "the default look's; bought looks bring their own";
    // The rim of a 2 x 3 room has 2 * (2 + 3) = 10 cell sides, one wall piece for each.
    EXPECT_EQ(controllers[0]->WallCount(), 10u);
    // Pillars are counted per cell, not shared between cells. Each of the 4 corner cells has two
    // walls touching 3 of its corners, and each of the 2 middle cells has one wall touching 2: 4 *
    // 3 + 2 * 2 = 16.
    EXPECT_EQ(controllers[0]->PillarCount(), 16u);
    EXPECT_EQ(controllers[0]->GetWallSwitchers({0, 0}, Direction::Left).size(), 1u);
    EXPECT_TRUE(controllers[0]->GetWallSwitchers({0, 0}, Direction::Up).empty()) << "an inner side";
    EXPECT_EQ(controllers[0]->GetPillarSwitchers({1, 2}, Direction::Right).size(), 1u);
}

TEST_F(RoomFixture, ASwitchShowsExactlyOneHeightAndTheDefaultComesBack) {
    Game::MyHouseRoom& room = Build("House1_Room01", Row(1));
    Game::HeightSwitcherController& controller = *room.GetAllHSwitchersController().front();
    // In this 2 x 2 room the cell {0, 1} is in the back row, so its Up side is on the rim and has
    // a switcher.
    Game::MyHouseHeightSwitcher& wall = *controller.GetWallSwitchers({0, 1}, Direction::Up).front();
    for (H height : {H::Tall, H::Medium, H::Short}) {
        wall.SwitchVisual(height);
        EXPECT_EQ(wall.Tall()->ActiveSelf(), height == H::Tall);
        EXPECT_EQ(wall.Medium()->ActiveSelf(), height == H::Medium);
        EXPECT_EQ(wall.Short()->ActiveSelf(), height == H::Short);
    }
    // Despite its name, SetDefaultTall takes whichever height is to be the default. Showing
    // another height must not overwrite it, or the controller could not return to Medium.
    wall.SetDefaultTall(H::Medium);
    wall.SwitchVisual(H::Tall);
    controller.SwitchWallHeightToDefault();
    EXPECT_TRUE(wall.Medium()->ActiveSelf());
}

} // namespace
} // namespace HouseTest
