// The to-do list: a tall card with a scrolling column of rows. Each row wears its house's colour on a strip and a
// disc, names the room and what to do, and ends in the button that does it, priced in coins or marked "Go". The
// house to open and the notification reward are rows of the same column; the floor plan and the storage sit at
// the foot.
#include "ui/house/UITodoList.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/animation/Animator.h"
#include "home/content/HouseCatalog.h"
#include "ui/Layout.h"
#include "ui/WidgetLayout.h"
#include "ui/house/TodoAnimations.h"
#include "ui/widgets/TextHug.h"

#include <fmt/format.h>

namespace Game::UI {

namespace {

using namespace Layout;
namespace Palette = Theme::Palette;

constexpr glm::vec2 CardSize{960, 1640};
constexpr glm::vec2 RowSize{860, 210};
constexpr glm::vec2 ActionSize{250, Theme::Metric::SmallButtonHeight};
// The button's centre is at 430 - 150 = 280, so at a width of 250 it covers 155 to 405 and leaves
// 25 units to the row's right edge.
constexpr glm::vec2 ActionAt{RowSize.x / 2 - 150, 0};
constexpr float TextLeft = -200;
constexpr float TextWidth = 380;

// The members are references, so taking the address of one, as the row builders do for the
// animator, gives the component itself and not a part of this short-lived struct.
struct RowFrame {
    Engine::GameObject& row;
    Engine::GameObject& body;
    Engine::Animator& animator;
};

// A row's frame: the animated root, the fading body on a cream pill, and the tick that lands over it.
RowFrame Frame(Engine::GameObject& parent, const std::string& name) {
    Engine::GameObject& row = Node(parent, name, Center(RowSize));
    auto& animator = row.AddComponent<Engine::Animator>();
    animator.SetController(TodoAnimations::Row());
    // The rows animate at normal speed even when the game's time scale is changed or zero.
    animator.SetUnscaledTime(true);
    Engine::GameObject& body = Fill(row, TodoAnimations::Body);
    body.AddComponent<Engine::CanvasGroup>();
    // The rim is 8 units larger than the pill in both directions, which leaves an edge of 4 units
    // showing on each side. It is made first so that the pill lies over it.
    Panel(body, "Rim", Center(RowSize + glm::vec2(8)), Theme::Color(Palette::Edge));
    Panel(body, "Pill", Center(RowSize), Theme::Color(Palette::Paper));
    // The tick covers the row's button, so a finished entry cannot look pressable.
    Engine::GameObject& tick =
        Panel(row, TodoAnimations::Tick, Center(ActionSize + glm::vec2(16), ActionAt), Theme::Color(Palette::Go))
            .GameObject();
    IconImage(tick, Icon::Check, Center({90, 90}));
    // Hidden from the start. The tick is a child of the row and not of the body, so the body's
    // CanvasGroup does not fade it.
    tick.SetActive(false);
    return {row, body, animator};
}

// The five house colours along the row's left edge, one shown at a time, with the row's icon on it.
std::array<Engine::Ref<Engine::GameObject>, 5> HouseStrips(Engine::GameObject& body, Icon icon) {
    std::array<Engine::Ref<Engine::GameObject>, 5> strips;
    // Houses count from 1 and the array from 0: house 1 is node Bg1 at index 0, house 5 is Bg5 at
    // index 4.
    for (int house = 1; house <= 5; ++house) {
        const glm::vec4 accent = HouseContent::Theme(house).Accent;
        Engine::GameObject& strip = Node(body, fmt::format("Bg{}", house), Center(RowSize));
        // The strip's centre is at -430 + 87 = -343, so it covers -418 to -268. That is 12 units
        // in from the row's left edge, the same margin as above and below it.
        Panel(strip, "Strip", Center({150, RowSize.y - 24}, {-RowSize.x / 2 + 87, 0}), accent);
        strips[static_cast<std::size_t>(house - 1)] = &strip;
    }
    // One icon serves all five strips. It is added after them, at the same centre, so it is drawn
    // on top whichever strip is showing.
    IconImage(body, icon, Center({96, 96}, {-RowSize.x / 2 + 87, 0}));
    return strips;
}

struct Lines {
    Engine::Label& title;
    Engine::Label& desc;
};

// Returns both labels for rows whose texts change with their entry. The house row and the
// notification row have fixed texts from their keys and ignore the result.
Lines TitleAndDesc(Engine::GameObject& body, const std::string& titleKey, const std::string& descKey) {
    // The box is centred at -200 + 190 - 40 = -50 and covers -240 to 140. That keeps it between
    // the strip, which ends at -268, and the button, which starts at 155. A wider text box or
    // button has to respect both gaps.
    Engine::Label& title = Text(body, "Title",
                                {.place = Center({TextWidth, 80}, {TextLeft + TextWidth / 2 - 40, 38}),
                                 .key = titleKey,
                                 .size = Theme::Type::Body,
                                 .align = Engine::TextAlign::Left,
                                 .wrap = false});
    Engine::Label& desc = Text(body, "Desc",
                               {.place = Center({TextWidth, 70}, {TextLeft + TextWidth / 2 - 40, -40}),
                                .key = descKey,
                                .size = Theme::Type::Small,
                                .color = Palette::InkSoft,
                                .align = Engine::TextAlign::Left,
                                .wrap = false});
    return {title, desc};
}

// The price on a button: the coin and the number beside it.
Engine::Label& Price(Engine::GameObject& face, const std::string& name) {
    Engine::GameObject& price = Row(face, name, Center(ActionSize), 10);
    IconImage(price, Icon::Coin, Center({64, 64}));
    // The number must stay a direct child of the price node, because BuildRow takes the label's
    // parent as the area to show or hide for a priced entry.
    Engine::Label& cost = Text(price, "Cost",
                               {.place = Center({140, 80}),
                                .size = Theme::Type::Body,
                                .color = Palette::White,
                                .align = Engine::TextAlign::Left,
                                .wrap = false});
    // The row centres the coin and the number together, not the coin and an empty box.
    price.AddComponent<TextHug>(cost);
    return cost;
}

TodoUnlockHouseCell& UnlockHouseRow(Engine::GameObject& content) {
    const RowFrame frame = Frame(content, "UnlockHouse");
    // All five strips go to the cell, since the house to open, and with it the colour, is known
    // only when the list is shown.
    auto strips = HouseStrips(frame.body, Icon::House);
    TitleAndDesc(frame.body, "TODO_UNLOCK_HOUSE", "TODO_UNLOCK_HOUSE_DESC");
    // The button gets no label of its own, as the coin and the price fill its face.
    const ButtonParts action = Button(frame.body, "Do", {.place = Center(ActionSize, ActionAt), .label = false});
    Engine::Label& cost = Price(action.face, "Price");
    return frame.row.AddComponent<TodoUnlockHouseCell>(TodoUnlockHouseCell::Parts{
        .animator = &frame.animator, .doButton = &action.button, .costText = &cost, .backgrounds = strips});
}

TodoReceivableCell& NotificationRow(Engine::GameObject& content) {
    const RowFrame frame = Frame(content, "AllowNotification");
    // This row belongs to no house, so it has one fixed strip in the same place as the house
    // strips and no backgrounds to choose from.
    Panel(frame.body, "Strip", Center({150, RowSize.y - 24}, {-RowSize.x / 2 + 87, 0}), Theme::Color(Palette::Special));
    IconImage(frame.body, Icon::Alert, Center({96, 96}, {-RowSize.x / 2 + 87, 0}));
    TitleAndDesc(frame.body, "TODO_NOTIFY_TITLE", "TODO_NOTIFY_DESC");
    // The amount sits at the height of the description, y -40, to the right of the text's centre.
    Engine::GameObject& amount = Row(frame.body, "Amount", Center({170, 70}, {110, -40}), 6);
    IconImage(amount, Icon::Coin, Center({50, 50}));
    Engine::Label& coins =
        Text(amount, "Coins",
             {.place = Center({110, 60}), .size = Theme::Type::Small, .align = Engine::TextAlign::Left, .wrap = false});
    // Do and Receive have the same place and size, so one of them must be hidden at a time. The
    // list chooses through the cell's SetReceiveButton, by whether notifications are allowed.
    const ButtonParts doButton = Button(frame.body, "Do",
                                        {.place = Center(ActionSize, ActionAt),
                                         .color = ButtonColor::Blue,
                                         .textKey = "TODO_NOTIFY_DO",
                                         .textSize = Theme::Type::Small});
    const ButtonParts receive =
        Button(frame.body, "Receive",
               {.place = Center(ActionSize, ActionAt), .textKey = "TODO_RECEIVE", .textSize = Theme::Type::Small});
    return frame.row.AddComponent<TodoReceivableCell>(TodoReceivableCell::Parts{.animator = &frame.animator,
                                                                                .doButton = &doButton.button,
                                                                                .receiveButton = &receive.button,
                                                                                .coinText = &coins});
}

struct FooterButton {
    UIAppButton& button;
    Engine::GameObject& badge;
};

FooterButton FloorPlanButton(Engine::GameObject& parent, const std::string& name, Place place, float textSize) {
    const ButtonParts button = Button(parent, name,
                                      {.place = place,
                                       .color = ButtonColor::Blue,
                                       .textKey = "TODO_FLOOR_PLAN",
                                       .icon = Icon::House,
                                       .textSize = textSize});
    // The badge hangs on the button's own object, so hiding the button hides its badge too,
    // whatever state SetupFooter gave the badge.
    Engine::GameObject& badge = Badge(button.button.GameObject(), TopRight({70, 70}, {20, 20}));
    return {button.button, badge};
}

} // namespace

// Makes one reusable row and gives the cell each part that depends on an entry: the two labels,
// the price, the unpriced face and the strips. Nothing here knows which entry the row will show;
// SetupRows passes that to the cell's Setup on each Show.
TodoUpgradeCell& UITodoList::BuildRow(Engine::GameObject& contentRoot) {
    const RowFrame frame = Frame(contentRoot, "Upgrade");
    auto strips = HouseStrips(frame.body, Icon::Sofa);
    const Lines lines = TitleAndDesc(frame.body, "", "");
    const ButtonParts action = Button(frame.body, "Do", {.place = Center(ActionSize, ActionAt), .label = false});
    Engine::Label& cost = Price(action.face, "Price");
    // Fills the same face as the price, so the two areas overlap and are handed to the cell
    // separately as costArea and noCostArea.
    Engine::GameObject& noCost = Node(action.face, "NoPrice", Center(ActionSize));
    Text(noCost, "Go",
         {.place = Center(ActionSize - glm::vec2(30, 20)), .key = "TODO_GO", .color = Palette::White, .wrap = false});
    return frame.row.AddComponent<TodoUpgradeCell>(TodoUpgradeCell::Parts{
        .animator = &frame.animator,
        .titleText = &lines.title,
        .descText = &lines.desc,
        .upgradeButton = &action.button,
        .costText = &cost,
        .costArea = &cost.GameObject().Transform().Parent()->GameObject(),
        .noCostArea = &noCost,
        .backgrounds = strips,
    });
}

UITodoList::Parts UITodoList::Build(Engine::GameObject& screen) {
    const DialogParts dialog = Dialog(screen, CardSize, "TODO_TITLE");
    UIAppButton& close = CloseButton(dialog.card);
    Engine::GameObject& content = List(dialog.card, "Rows", Top({900, 1150}, {0, -180}), 24);
    // The order of these calls is the order in the column: the house to open comes first. Upgrade
    // rows are added later below the notification row, which Show then moves to the end.
    TodoUnlockHouseCell& unlock = UnlockHouseRow(content);
    TodoReceivableCell& notification = NotificationRow(content);

    // The single floor plan button and the footer with two buttons share this place, so
    // SetupFooter must never show both.
    const Place foot = Bottom({820, Theme::Metric::ButtonHeight}, {0, 70});
    const FooterButton floorPlan1 = FloorPlanButton(dialog.card, "FloorPlan1", foot, Theme::Type::Button);
    // Two halves of the foot share its width at the body size, so longer words still fit beside their icons.
    Engine::GameObject& footer = Node(dialog.card, "Footer", foot);
    // Inside the footer's 820 units this button covers -410 to 10 and the storage button 30 to
    // 410, which leaves a gap of 20. Changing one width means moving the other button as well.
    const FooterButton floorPlan2 =
        FloorPlanButton(footer, "FloorPlan2", Center({420, foot.size.y}, {-200, 0}), Theme::Type::Body);
    const ButtonParts storage = Button(footer, "Storage",
                                       {.place = Center({380, foot.size.y}, {220, 0}),
                                        .color = ButtonColor::Orange,
                                        .textKey = "TODO_STORAGE",
                                        .icon = Icon::Sofa,
                                        .textSize = Theme::Type::Body});
    return {
        .dialog = &dialog.dialog,
        .contentRoot = &content,
        .allowNotificationCell = &notification,
        .unlockHouseCell = &unlock,
        .closeButton = &close,
        .floorPlanButton1 = &floorPlan1.button,
        .floorPlanButton2 = &floorPlan2.button,
        .storageButton = &storage.button,
        .floorPlanBadge1 = &floorPlan1.badge,
        .floorPlanBadge2 = &floorPlan2.badge,
        .footerArea = &footer,
    };
}

} // namespace Game::UI
