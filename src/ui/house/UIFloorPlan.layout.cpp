// The floor plan's buttons: the way home at the top left, the room shop at the top right, and an arrow on each
// side of the house for its neighbours. Houses stand from right to left, so "Left" leads to the next house.
#include "ui/house/UIFloorPlan.h"

#include "ui/Layout.h"
#include "ui/WidgetLayout.h"

namespace Game::UI {
namespace {

constexpr float SmallButton = 150;
constexpr float ArrowY = 80;

UIAppButton& Arrow(Engine::GameObject& screen, const std::string& name, glm::vec2 anchor, float x, bool pointsLeft) {
    using namespace Layout;
    const ButtonParts arrow = Button(screen, name,
                                     {.place = {{SmallButton, SmallButton}, {x, ArrowY}, anchor},
                                      .color = ButtonColor::Blue,
                                      .icon = Icon::Play,
                                      .label = false});
    if (pointsLeft && arrow.icon)
        arrow.icon->GameObject().Transform().SetLocalEulerAngles({0, 0, 180});
    return arrow.button;
}

} // namespace

UIFloorPlan::Parts UIFloorPlan::Build(Engine::GameObject& screen) {
    using namespace Layout;
    const ButtonParts back = Button(screen, "Back",
                                    {.place = TopLeft({SmallButton, SmallButton}, {50, -230}),
                                     .color = ButtonColor::Orange,
                                     .icon = Icon::House,
                                     .label = false});
    const ButtonParts addRoom = Button(screen, "AddRoom",
                                       {.place = TopRight({460, SmallButton}, {-50, -230}),
                                        .textKey = "FLOOR_PLAN_ADD_ROOM",
                                        .icon = Icon::Plus,
                                        .textSize = Theme::Type::Body});
    Engine::GameObject& badge = Badge(addRoom.face, TopRight({56, 56}, {16, 16}));
    UIAppButton& left = Arrow(screen, "Left", {0, 0.5f}, 40, true);
    UIAppButton& right = Arrow(screen, "Right", {1, 0.5f}, -40, false);
    return {&screen, &back.button, &addRoom.button, &badge, &left, &right};
}

} // namespace Game::UI
