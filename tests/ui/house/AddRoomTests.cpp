// The room shop on its own: a room's name keeps clear of its price button and of the owned mark, so a long name
// shrinks or wraps in its own room and never runs into either.
#include "ui/ScreenFixture.h"
#include "ui/Screens.h"
#include "ui/house/UIAddRoom.h"

namespace UiTest {
namespace {

using namespace Game::UI;

class RoomShop : public ScreenFixture {};

TEST_F(RoomShop, ARoomsNameEndsBeforeItsPriceAndItsOwnedMark) {
    UIAddRoom& shop = AddScreen<UIAddRoom>(Scene());
    Frame();
    shop.Show({{"House1_Room02", 408, 2, false, "Kids Room"}, {"House1_Room03", 408, 3, true, "Bathroom"}});
    Frames(10);
    const auto left = [](const Engine::Transform& row, const char* name) {
        return row.Find(name)->GameObject().GetComponent<Engine::RectTransform>()->WorldCorners()[0].x;
    };
    const auto right = [](const Engine::Transform& row, const char* name) {
        return row.Find(name)->GameObject().GetComponent<Engine::RectTransform>()->WorldCorners()[2].x;
    };
    int rows = 0;
    for (auto* cell : shop.GameObject().GetComponentsInChildren<AddRoomCell>()) {
        const Engine::Transform& row = cell->Transform();
        const char* beside = row.Find("Owned")->GameObject().ActiveSelf() ? "Owned" : "Buy";
        EXPECT_LT(right(row, "Title"), left(row, beside)) << cell->BlockPrefabName() << " beside " << beside;
        EXPECT_GT(left(row, "Title"), right(row, "Picture")) << cell->BlockPrefabName();
        ++rows;
    }
    EXPECT_EQ(rows, 2) << "the rows shown, one for sale and one owned";
}

} // namespace
} // namespace UiTest
