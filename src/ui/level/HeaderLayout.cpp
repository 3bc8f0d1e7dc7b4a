// Settings at the top left, the level's name with the stage gauge under it in the middle, the hint bulb at the top
// right with its ad mark below.
#include "ui/level/HeaderLayout.h"

#include "engine/canvas/Image.h"
#include "ui/widgets/SafeAreaFitter.h"

namespace Game::UI::HeaderLayout {

namespace {

using namespace Layout;
namespace Palette = Theme::Palette;

constexpr float Inset = Theme::Metric::HeaderInset;
constexpr glm::vec2 ButtonSize{136, 136 + Theme::Metric::Lip};
constexpr float Gap = 20;
// The level's name keeps a gap clear of the two buttons on either side of it (settings and paint, time booster and
// hint) on the narrowest screen, 1080 canvas units wide.
constexpr float NameWidth = 1080 - 2 * (Inset + 2 * ButtonSize.x + 2 * Gap);

} // namespace

Engine::GameObject& Area(Engine::GameObject& screen) {
    Engine::GameObject& area = Fill(screen, "Header");
    area.AddComponent<SafeAreaFitter>();
    return area;
}

Place HintPlace() { return TopRight(ButtonSize, {-Inset, -Inset}); }
Place TimeBoosterPlace() { return TopRight(ButtonSize, {-Inset - ButtonSize.x - Gap, -Inset}); }
Place PaintPlace() { return TopLeft(ButtonSize, {Inset + ButtonSize.x + Gap, -Inset}); }
Place TimerPlace() { return Top({236, 72}, {0, -180}); }

HeaderParts BuildHeader(Engine::GameObject& screen) {
    Engine::GameObject& area = Area(screen);
    UIAppButton& setting = Button(area, "SettingButton",
                                  {.place = TopLeft(ButtonSize, {Inset, -Inset}),
                                   .color = ButtonColor::Blue,
                                   .icon = Icon::Settings,
                                   .label = false})
                               .button;

    Engine::GameObject& names = Node(area, "Name", Top({NameWidth, 100}, {0, -28}));
    Engine::Label& levelText =
        Text(names, "LevelText", {.place = Center({NameWidth, 100}), .size = Theme::Type::Title, .wrap = false});
    Engine::Image& hardPill = Panel(names, "HardLevel", Center({NameWidth, 92}), Theme::Color(Palette::Warn));
    Engine::Label& hardText = Text(hardPill.GameObject(), "HardLevelText",
                                   {.place = Center({NameWidth - 40, 84}),
                                    .size = Theme::Type::Title * 0.8f,
                                    .color = Palette::White,
                                    .wrap = false});
    UI::GaugeView& gauge = UI::GaugeView::Build(area, Top({360, 40}, {0, -130}));
    PassPointers(names);
    PassPointers(gauge.GameObject());

    UIHintButton& hint = UIHintButton::Build(area, HintPlace());
    Engine::Image& adMark = Panel(area, "AdMark", TopRight({112, 52}, {-Inset - 12, -Inset - ButtonSize.y - 12}),
                                  Theme::Color(Palette::Special));
    IconImage(adMark.GameObject(), Icon::Video, Center({52, 52}));
    PassPointers(adMark.GameObject());

    return {&area, &levelText, &hardPill.GameObject(), &hardText, &gauge, &hint, &setting, &adMark.GameObject()};
}

} // namespace Game::UI::HeaderLayout
