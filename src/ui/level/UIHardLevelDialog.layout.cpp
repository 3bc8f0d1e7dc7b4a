// The hard-level offer: the skull on a red halo, the time to beat in a clock pill, a green play and a blue skip.
#include "ui/level/UIHardLevelDialog.h"

#include "ui/Layout.h"

namespace Game::UI {

// Builds the widgets under the screen and returns the five that the dialog's methods use. The list
// is positional and must follow the field order of Parts: the three buttons share one type, so
// swapping two of them would still compile.
UIHardLevelDialog::Parts UIHardLevelDialog::Build(Engine::GameObject& screen) {
    using namespace Layout;
    namespace Palette = Theme::Palette;
    const DialogParts dialog = Dialog(screen, {860, 1120}, "HARD_OFFER_TITLE");
    // The halo and the skull share the centre (0, 250), so moving one means moving the other.
    Disc(dialog.card, "Halo", Center({280, 280}, {0, 250}), Theme::Color(Palette::Warn));
    IconImage(dialog.card, Icon::Hard, Center({170, 170}, {0, 250}));
    Text(dialog.card, "Message", {.place = Center({740, 160}, {0, 30}), .key = "HARD_OFFER_MESSAGE"});
    Engine::Image& pill = Panel(dialog.card, "Clock", Center({320, 110}, {0, -110}), Theme::Color(Palette::Well));
    IconImage(pill.GameObject(), Icon::Clock, Center({80, 80}, {-100, 0}));
    // From the pill's centre the clock icon spans -140 to -60 and this label -50 to 130, which
    // leaves a gap of 10. It has no text key because Show writes the time.
    Engine::Label& time = Text(pill.GameObject(), "Time",
                               {.place = Center({180, 90}, {40, 0}), .size = Theme::Type::Counter, .wrap = false});
    const ButtonParts play = Button(
        dialog.card, "Play",
        {.place = Bottom({560, Theme::Metric::ButtonHeight}, {0, 200}), .textKey = "SPARE_PLAY", .icon = Icon::Play});
    const ButtonParts skip = Button(dialog.card, "Skip",
                                    {.place = Bottom({400, Theme::Metric::SmallButtonHeight}, {0, 50}),
                                     .color = ButtonColor::Blue,
                                     .textKey = "SPARE_SKIP",
                                     .textSize = Theme::Type::Body});
    UIAppButton& close = CloseButton(dialog.card);
    return {&dialog.dialog, &play.button, &skip.button, &close, &time};
}

} // namespace Game::UI
