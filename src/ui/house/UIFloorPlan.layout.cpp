// The floor plan's buttons, all in one row above the plan: the way home and the arrows to the neighbouring houses
// at the top left, the room shop at the top right. Nothing of the plan lies under them, so no press on a buy
// button of the plan is taken by an arrow. Houses stand from right to left, so "Left" leads to the next house.
#include "ui/house/UIFloorPlan.h"

#include "ui/Layout.h"
#include "ui/WidgetLayout.h"

namespace Game::UI {
namespace {

constexpr float SmallButton = 150;
constexpr float Gap = 24;
constexpr glm::vec2 RowStart{50, -230};

// The top left place of the row's `slot`th button, counted from the way home.
Layout::Place InRow(int slot) {
    return Layout::TopLeft({SmallButton, SmallButton},
                           RowStart + glm::vec2(static_cast<float>(slot) * (SmallButton + Gap), 0));
}

UIAppButton& Arrow(Engine::GameObject& screen, const std::string& name, int slot, bool pointsLeft) {
    using namespace Layout;
    const ButtonParts arrow =
        Button(screen, name, {.place = InRow(slot), .color = ButtonColor::Blue, .icon = Icon::Play, .label = false});
    if (pointsLeft && arrow.icon)
        arrow.icon->GameObject().Transform().SetLocalEulerAngles({0, 0, 180});
    return arrow.button;
}

} // namespace

UIFloorPlan::Parts UIFloorPlan::Build(Engine::GameObject& screen) {
    using namespace Layout;
    const ButtonParts back =
        Button(screen, "Back", {.place = InRow(0), .color = ButtonColor::Orange, .icon = Icon::House, .label = false});
    const ButtonParts addRoom = Button(screen, "AddRoom",
                                       {.place = TopRight({460, SmallButton}, {-RowStart.x, RowStart.y}),
                                        .textKey = "FLOOR_PLAN_ADD_ROOM",
                                        .icon = Icon::Plus,
                                        .textSize = Theme::Type::Body});
    Engine::GameObject& badge = Badge(addRoom.face, TopRight({56, 56}, {16, 16}));
    UIAppButton& left = Arrow(screen, "Left", 1, true);
    UIAppButton& right = Arrow(screen, "Right", 2, false);
    return {&screen, &back.button, &addRoom.button, &badge, &left, &right};
}

} // namespace Game::UI
