// The not-enough-coins dialog: an empty coin purse, a line that says how to earn more, and the level to play.
#include "ui/shop/UINotEnoughCoin.h"

#include "ui/Layout.h"
#include "ui/WidgetLayout.h"

namespace Game::UI {

UINotEnoughCoin::Parts UINotEnoughCoin::Build(Engine::GameObject& screen) {
    using namespace Layout;
    const DialogParts dialog = Dialog(screen, {940, 1040}, "NOT_ENOUGH_COIN_TITLE");
    UIAppButton& close = CloseButton(dialog.card);
    Disc(dialog.card, "Halo", Top({300, 300}, {0, -200}), Theme::Color(Theme::Palette::Well));
    IconImage(dialog.card, Icon::Coin, Top({200, 200}, {0, -250}));
    Text(dialog.card, "Message", {.place = Top({720, 200}, {0, -540}), .key = "NOT_ENOUGH_COIN_MESSAGE"});
    PlayButton& play = Play(dialog.card, Bottom({620, Theme::Metric::ButtonHeight + 20}, {0, 80}));
    return {&dialog.dialog, &close, &play};
}

} // namespace Game::UI
