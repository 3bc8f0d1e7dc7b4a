// The offline dialog: a card with the no-signal mark and a message; it goes away by itself once back online.
#include "ui/shop/UIOffline.h"

#include "ui/Layout.h"

namespace Game::UI {

UIOffline::Parts UIOffline::Build(Engine::GameObject& screen) {
    using namespace Layout;
    const DialogParts dialog = Dialog(screen, {860, 860}, "OFFLINE_TITLE");
    Disc(dialog.card, "Halo", Center({240, 240}, {0, 100}), Theme::Color(Theme::Palette::Well));
    IconImage(dialog.card, Icon::Offline, Center({160, 160}, {0, 100}));
    Text(dialog.card, "Message", {.place = Center({720, 220}, {0, -200}), .key = "OFFLINE_MESSAGE"});
    return {&dialog.dialog};
}

} // namespace Game::UI
