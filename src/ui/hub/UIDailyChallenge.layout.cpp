// The daily challenge: the month's name, its gauge of days played with the chest at the end, the weekday heads and
// six weeks of day cells, and under them the play button (today) or the ad button (an earlier day) in one place.
#include "ui/hub/UIDailyChallenge.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/widgets/Selectable.h"
#include "ui/WidgetLayout.h"

#include <array>
#include <fmt/format.h>

namespace Game::UI {

namespace {

using namespace Layout;
using Theme::Palette::Card;

// Also the width of a weekday head, so heads and columns stay in line whatever the touch target
// measures.
constexpr float CellSide = Theme::Metric::TouchTarget;
constexpr float CellGap = 10;
// Sunday comes first, so column 0 of the grid (index % 7 == 0) is a Sunday. Whoever fills the
// cells has to leave the ones before the first of the month empty to match.
constexpr std::array<const char*, 7> WeekdayKeys = {"WEEK_SUN", "WEEK_MON", "WEEK_TUE", "WEEK_WED",
                                                    "WEEK_THU", "WEEK_FRI", "WEEK_SAT"};

// Places a cell by its index, row by row, seven to a row. Subtracting 3 puts the middle column at
// x = 0, and y falls by one pitch per row. Index 0 lands at (-3 * pitch, 0), and index 10 is row
// 1, column 3, so (0, -pitch).
glm::vec2 CellAt(int index) {
    const float pitch = CellSide + CellGap;
    const int row = index / 7;
    return {(static_cast<float>(index % 7) - 3) * pitch, -static_cast<float>(row) * pitch};
}

// Returned as an object rather than an image, so that a face can be switched together with the
// icon placed on it.
Engine::GameObject& Face(Engine::GameObject& cell, const std::string& name, const char* color) {
    return Panel(cell, name, Center({CellSide, CellSide}), Theme::Color(color)).GameObject();
}

// Builds the looks of one day on top of each other, all the size of the cell, and hands them to
// DailyChallengeCell. The order of the calls matters: the number comes after the faces, and the
// veil after both, since it has to cover them.
DailyChallengeCell& Cell(Engine::GameObject& grid, int index) {
    Engine::GameObject& cell = Node(grid, fmt::format("Day{}", index), Center({CellSide, CellSide}, CellAt(index)));
    Engine::GameObject& blank = Node(cell, "Blank", Center({CellSide, CellSide}));
    Engine::GameObject& enable = Face(cell, "Enable", Theme::Palette::Floor);
    IconImage(enable, Icon::Video, TopRight({40, 40}, {-6, -6})).SetColor(Theme::Color(Theme::Palette::Special));
    Engine::GameObject& today = Face(cell, "EnableToday", Theme::Palette::Preview);
    Engine::GameObject& selected = Face(cell, "Selected", Theme::Palette::Coin);
    Engine::GameObject& completed = Face(cell, "Completed", Theme::Palette::Go);
    IconImage(completed, Icon::Check, Center({76, 76}));
    Engine::Label& day =
        Text(cell, "Day", {.place = Center({CellSide, CellSide}), .size = Theme::Type::Body, .wrap = false});
    // A day still to come lies under a veil of the card, faded and closed.
    Engine::Image& veil = Panel(cell, "Disable", Center({CellSide, CellSide}), Theme::Color(Card));
    // Keeps the card's red, green and blue and replaces only the alpha. At 0.62 a good third of
    // the day below still shows through.
    veil.SetColor(glm::vec4(glm::vec3(veil.Color()), 0.62f));
    auto& button = cell.AddComponent<UIAppButton>();
    // Presses land on an area of the cell itself, not on one of the faces, so they don't depend on
    // which face is showing.
    button.SetTargetGraphic(&HitArea(cell));
    // A closed day keeps its face's colours; the faces themselves tell open from closed.
    Engine::ColorBlock colors = button.Colors();
    // The block is a copy; the change takes effect only through SetColors.
    colors.disabled = glm::vec4(1);
    button.SetColors(colors);
    return cell.AddComponent<DailyChallengeCell>(DailyChallengeCell::Parts{
        .blank = &blank,
        .disable = &veil.GameObject(),
        .enable = &enable,
        .enableToday = &today,
        .selected = &selected,
        .completed = &completed,
        .dayText = &day,
        .button = &button,
    });
}

} // namespace

// Builds the tree under the screen and returns references to what changes later. The month, the
// two counts and the day numbers get no text key here, because their text depends on the date and
// the progress.
UIDailyChallenge::Parts UIDailyChallenge::Build(Engine::GameObject& screen) {
    const DialogParts dialog = Dialog(screen, {980, 1500}, "DC_TITLE");
    UIAppButton& close = CloseButton(dialog.card);
    Engine::Label& month = Text(dialog.card, "Month",
                                {.place = Top({700, 80}, {0, -170}),
                                 .size = Theme::Type::Body,
                                 .color = Theme::Palette::InkSoft,
                                 .wrap = false});

    // The gauge of days played, with the count over it and the chest that waits at its end.
    Engine::GameObject& gauge = Node(dialog.card, "Gauge", Top({820, 130}, {0, -270}));
    // Anchored to the left edge of the gauge. The bar takes 700 of its 820 units, and the chest,
    // 130 wide at the right edge, starts at 690 and so overlaps the bar's end by 10.
    Engine::GameObject& bar = Node(gauge, "Bar", {{700, 56}, {0, 0}, {0, 0.5f}});
    Panel(bar, "Well", Center({700, 56}), Theme::Color(Theme::Palette::Plot)).SetRaycastTarget(false);
    Engine::GameObject& fill = Fill(bar, "Fill");
    Engine::Image& face = Panel(fill, "Face", Center({700, 56}), Theme::Color(Theme::Palette::Coin));
    face.SetRaycastTarget(false);
    // The face must follow the fill as the slider resizes it; with its fixed size alone it would
    // stay 700 wide at any progress.
    face.GameObject().GetComponent<Engine::RectTransform>()->Stretch();
    auto& slider = gauge.AddComponent<Engine::Slider>();
    slider.SetFill(fill.GetComponent<Engine::RectTransform>());
    // The slider only displays a value; a drag must not change it.
    slider.SetInteractable(false);
    // Centred on the bar: 200 from the left plus half of 300 is 350, the middle of 700. The number
    // before the slash is aligned right and the one after it left, so both stay close to the slash
    // however many digits they have.
    Engine::GameObject& count = Row(gauge, "Count", {{300, 56}, {200, 0}, {0, 0.5f}}, 4);
    Engine::Label& progress =
        Text(count, "Progress",
             {.place = Center({90, 56}), .size = Theme::Type::Small, .align = Engine::TextAlign::Right, .wrap = false});
    Text(count, "Slash", {.place = Center({30, 56}), .size = Theme::Type::Small, .wrap = false}).SetText("/");
    Engine::Label& last =
        Text(count, "Last",
             {.place = Center({90, 56}), .size = Theme::Type::Small, .align = Engine::TextAlign::Left, .wrap = false});
    IconImage(gauge, Icon::Gift, {{130, 130}, {0, 0}, {1, 0.5f}});

    Engine::GameObject& heads = Node(dialog.card, "Weekdays", Top({900, 60}, {0, -420}));
    // Columns 0 to 6 are also the indices of the first row, so CellAt gives each head the x of the
    // cells below it.
    for (int column = 0; column < 7; ++column)
        Text(heads, WeekdayKeys[static_cast<std::size_t>(column)],
             {.place = Center({CellSide, 60}, {CellAt(column).x, 0}),
              .key = WeekdayKeys[static_cast<std::size_t>(column)],
              .size = Theme::Type::Small,
              .color = Theme::Palette::InkSoft,
              .wrap = false});
    // Only one cell high: row 0 is centred in it, and the later rows hang below through their
    // negative y.
    Engine::GameObject& grid = Node(dialog.card, "Grid", Top({900, CellSide}, {0, -500}));
    std::vector<Engine::Ref<DailyChallengeCell>> cells;
    cells.reserve(CellCount);
    // The position in the list equals the index used for the cell's place and name, so the list
    // runs left to right and top to bottom.
    for (int index = 0; index < CellCount; ++index)
        cells.emplace_back(&Cell(grid, index));

    // Both buttons have the same place, size and text, and Build hides neither. The code that
    // holds the Parts must show one at a time.
    const ButtonParts play = Button(dialog.card, "Play", {.place = Bottom({620, 170}, {0, 70}), .textKey = "DC_PLAY"});
    UIRewardButton& reward = RewardButton(
        dialog.card, "Reward", {.place = Bottom({620, 170}, {0, 70}), .textKey = "DC_PLAY", .icon = Icon::Video});
    return {
        .dialog = &dialog.dialog,
        .playButton = &play.button,
        .rewardButton = &reward,
        .closeButton = &close,
        .monthText = &month,
        .gaugeProgressText = &progress,
        .gaugeLastText = &last,
        .gaugeFill = &slider,
        .cells = std::move(cells),
    };
}

} // namespace Game::UI
