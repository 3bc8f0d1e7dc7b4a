// The quit question: a house on its halo, the warning, a green retry and a red quit.
#include "ui/level/UIQuitDialog.h"

#include "ui/Layout.h"

namespace Game::UI {

// Returns the parts in the order Parts declares them. Retry and quit are both UIAppButton
// references, so swapping them would still compile and would exchange the two answers.
UIQuitDialog::Parts UIQuitDialog::Build(Engine::GameObject& screen) {
    using namespace Layout;
    namespace Palette = Theme::Palette;
    const DialogParts dialog = Dialog(screen, {860, 1000}, "QUIT_TITLE");
    Disc(dialog.card, "Halo", Center({260, 260}, {0, 200}), Theme::Color(Palette::Orange));
    IconImage(dialog.card, Icon::House, Center({150, 150}, {0, 200}));
    Text(dialog.card, "Message", {.place = Center({740, 150}, {0, -10}), .key = "QUIT_MESSAGE"});
    // Bottom offsets are measured from the card's lower edge: quit starts at 50 and retry at 200,
    // so the small button height has to stay under 150 for the two not to overlap.
    const ButtonParts retry = Button(
        dialog.card, "Retry",
        {.place = Bottom({560, Theme::Metric::ButtonHeight}, {0, 200}), .textKey = "LIFE_RETRY", .icon = Icon::Retry});
    const ButtonParts quit = Button(dialog.card, "Quit",
                                    {.place = Bottom({400, Theme::Metric::SmallButtonHeight}, {0, 50}),
                                     .color = ButtonColor::Red,
                                     .textKey = "QUIT_QUIT",
                                     .textSize = Theme::Type::Body});
    return {&dialog.dialog, &retry.button, &quit.button};
}

} // namespace Game::UI
