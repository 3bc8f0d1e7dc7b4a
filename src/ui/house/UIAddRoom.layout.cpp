// The room shop: a tall card with a scrolling list of rooms. Each row pictures its room as a little floor plan of
// its cells, names it, and ends in a coin button with the price, or a tick once the room is owned.
#include "ui/house/UIAddRoom.h"

#include "home/content/RoomShapes.h"
#include "ui/Layout.h"

#include <algorithm>

namespace Game::UI {
namespace {

using namespace Layout;
namespace Palette = Theme::Palette;

constexpr glm::vec2 CellSize{820, 230};
constexpr float PictureSize = 180;
constexpr float Edge = 30; // from the row's ends to the picture and to the price
constexpr float Gap = 30;  // between the name and what stands beside it
constexpr float PriceWidth = 260;
constexpr float TitleLeft = Edge + PictureSize + Gap;
constexpr float TitleWidth = CellSize.x - TitleLeft - Gap - PriceWidth - Edge;

// The room from above: one floor tile per cell, on a well the shape of the picture.
void Picture(Engine::GameObject& row, const HouseContent::RoomShape& shape) {
    Engine::Image& well =
        Panel(row, "Picture", {{PictureSize, PictureSize}, {Edge, 0}, {0, 0.5f}}, Theme::Color(Palette::Well));
    well.SetRaycastTarget(false);
    const float tile = (PictureSize - 30) / static_cast<float>(std::max(shape.Width, shape.Depth));
    const glm::vec2 origin = -glm::vec2(shape.Width, shape.Depth) * tile / 2.0f + tile / 2.0f;
    for (const Coordinate cell : shape.Cells()) {
        const glm::vec2 at = origin + glm::vec2(cell.I(), cell.J()) * tile;
        Panel(well.GameObject(), "Tile", Center(glm::vec2(tile - 6), at), Theme::Color(Palette::Floor))
            .SetRaycastTarget(false);
    }
}

AddRoomCell& Cell(Engine::GameObject& list, const HouseContent::RoomShape& shape) {
    Engine::Image& card = Panel(list, shape.PrefabName, Center(CellSize), Theme::Color(Palette::Paper));
    Engine::GameObject& row = card.GameObject();
    Picture(row, shape);
    // The name takes what the picture and the price leave, less a gap on each side, so no name runs into either.
    Engine::Label& title =
        Text(row, "Title",
             {.place = {{TitleWidth, 160}, {TitleLeft, 0}, {0, 0.5f}}, .align = Engine::TextAlign::Left, .wrap = true});
    const ButtonParts buy = Button(row, "Buy",
                                   {.place = {{PriceWidth, Theme::Metric::SmallButtonHeight}, {-Edge, 0}, {1, 0.5f}},
                                    .color = ButtonColor::Green,
                                    .icon = Icon::Coin});
    // One word beside the tick, shrunk rather than broken.
    Engine::GameObject& owned =
        Node(row, "Owned", {{PriceWidth, Theme::Metric::SmallButtonHeight}, {-Edge, 0}, {1, 0.5f}});
    IconImage(owned, Icon::Check, Center({70, 70}, {-95, 0})).SetColor(Theme::Color(Palette::Go));
    Text(owned, "Label",
         {.place = Center({190, 90}, {35, 0}), .key = "ADD_ROOM_OWNED", .color = Palette::Go, .wrap = false});
    return row.AddComponent<AddRoomCell>(
        AddRoomCell::Parts{shape.PrefabName, &title, buy.label, &buy.button, &buy.button.GameObject(), &owned});
}

} // namespace

UIAddRoom::Parts UIAddRoom::Build(Engine::GameObject& screen) {
    const DialogParts dialog = Dialog(screen, {940, 1560}, "ADD_ROOM_TITLE");
    UIAppButton& close = CloseButton(dialog.card);
    Engine::GameObject& list = List(dialog.card, "Rooms", Top({880, 1320}, {0, -200}), 24);
    std::vector<Engine::Ref<AddRoomCell>> cells;
    for (const HouseContent::RoomShape& shape : HouseContent::RoomShapes())
        cells.emplace_back(&Cell(list, shape));
    auto* scroll = list.GetComponentInParent<Engine::ScrollRect>();
    return {&dialog.dialog, &close, std::move(cells), scroll, dialog.card.GetComponent<Engine::RectTransform>()};
}

} // namespace Game::UI
