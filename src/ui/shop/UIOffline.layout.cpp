// The offline dialog: a card with the no-signal mark and a message; it goes away by itself once back online.
#include "ui/shop/UIOffline.h"

#include "ui/Layout.h"

namespace Game::UI {

UIOffline::Parts UIOffline::Build(Engine::GameObject& screen) {
    using namespace Layout;
    const DialogParts dialog = Dialog(screen, {860, 760}, "OFFLINE_TITLE");
    IconImage(dialog.card, Icon::Offline, Center({200, 200}, {0, 90}));
    Text(dialog.card, "Message", {.place = Center({720, 220}, {0, -190}), .key = "OFFLINE_MESSAGE"});
    return {&dialog.dialog};
}

} // namespace Game::UI
