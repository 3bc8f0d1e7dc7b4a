// Settings: three switch rows (haptics, sound, music), each with its icon on a coloured disc; below them the level's
// green resume, retry and home side by side, the purple ad-removal offer and, where the store wants it, a small
// restore. The actions stand on the card's floor and the card is as tall as what it shows (UISetting::Show), so the
// home's card loses the level's buttons without leaving a gap under the switches.
#include "ui/setting/UISetting.h"

#include "engine/canvas/LayoutGroup.h"
#include "ui/WidgetLayout.h"

namespace Game::UI {
namespace {

namespace Palette = Theme::Palette;
using namespace Layout;

constexpr float CardWidth = 880;
constexpr float RowHeight = 140;
constexpr float RowSpacing = 20;
constexpr float SwitchesTop = 170;
constexpr float SwitchesHeight = 3 * RowHeight + 2 * RowSpacing;
// Between the music row and the first action, and under the last.
constexpr float ActionsGap = 60;
constexpr float Floor = 60;

UIToggle& SwitchRow(Engine::GameObject& column, const std::string& name, Icon icon, const char* color,
                    const std::string& key) {
    Engine::GameObject& row = Node(column, name + "Row", Center({720, RowHeight}));
    Disc(row, "Disc", Center({120, 120}, {-300, 0}), Theme::Color(color));
    IconImage(row, icon, Center({80, 80}, {-300, 0}));
    Text(row, "Label",
         {.place = Center({330, 100}, {-50, 0}), .key = key, .align = Engine::TextAlign::Left, .wrap = false});
    return Switch(row, name, Center({200, 104}, {250, 0}));
}

} // namespace

UISetting::Parts UISetting::Build(Engine::GameObject& screen) {
    const DialogParts dialog = Dialog(screen, {CardWidth, 1400}, "SETTINGS_TITLE");
    Engine::GameObject& switches =
        Column(dialog.card, "Switches", Top({720, SwitchesHeight}, {0, -SwitchesTop}), RowSpacing);
    UIToggle& haptic = SwitchRow(switches, "Haptics", Icon::Vibrate, Palette::Special, "SETTING_HAPTICS");
    UIToggle& sound = SwitchRow(switches, "Sound", Icon::Sound, Palette::Info, "SETTING_SOUND");
    UIToggle& music = SwitchRow(switches, "Music", Icon::Music, Palette::Go, "SETTING_MUSIC");

    Engine::GameObject& actions = Column(dialog.card, "Actions", Bottom({760, 800}, {0, Floor}), 30);
    auto* actionsGroup = actions.GetComponent<Engine::LayoutGroup>();
    actionsGroup->SetAlignment({0.5f, 1});
    actionsGroup->SetFitContent(true);
    // The retry and home halves carry an icon each, so the rows take the column's whole width for their words.
    const ButtonParts resume =
        Button(actions, "Resume", {.place = Center({760, Theme::Metric::ButtonHeight}), .textKey = "SETTING_RESUME"});
    Engine::GameObject& levelRow = Row(actions, "LevelButtons", Center({760, Theme::Metric::ButtonHeight}), 24);
    const ButtonOptions half{.place = Center({368, Theme::Metric::ButtonHeight}), .textSize = Theme::Type::Body};
    ButtonOptions retryLook = half, homeLook = half;
    retryLook.color = ButtonColor::Blue, retryLook.textKey = "SETTING_RETRY", retryLook.icon = Icon::Retry;
    homeLook.color = ButtonColor::Orange, homeLook.textKey = "SETTING_HOME", homeLook.icon = Icon::House;
    const ButtonParts retry = Button(levelRow, "Retry", retryLook);
    const ButtonParts home = Button(levelRow, "Home", homeLook);
    const ButtonParts noAds = Button(actions, "NoAds",
                                     {.place = Center({760, Theme::Metric::SmallButtonHeight}),
                                      .color = ButtonColor::Purple,
                                      .textKey = "SETTING_NO_ADS",
                                      .icon = Icon::NoAds,
                                      .textSize = Theme::Type::Body});
    const ButtonParts restore = Button(actions, "Restore",
                                       {.place = Center({480, Theme::Metric::TouchTarget}),
                                        .color = ButtonColor::Blue,
                                        .textKey = "SETTING_RESTORE",
                                        .textSize = Theme::Type::Small});
    UIAppButton& close = CloseButton(dialog.card);
    auto* card = dialog.card.GetComponent<Engine::RectTransform>();
    return {.resumeButton = &resume.button,
            .closeButton = &close,
            .retryButton = &retry.button,
            .homeButton = &home.button,
            .noAdsButton = &noAds.button,
            .restoreButton = &restore.button,
            .hapticToggle = &haptic,
            .soundToggle = &sound,
            .musicToggle = &music,
            .dialog = &dialog.dialog,
            .levelRow = &levelRow,
            .card = CardFit(*card, SwitchesTop + SwitchesHeight + ActionsGap + Floor),
            .actions = actionsGroup};
}

} // namespace Game::UI
