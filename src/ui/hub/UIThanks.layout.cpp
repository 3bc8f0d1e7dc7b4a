// The thanks: a lit star, a warm line and one green OK.
#include "ui/hub/UIThanks.h"

#include "engine/canvas/Image.h"
#include "ui/Layout.h"

namespace Game::UI {

UIThanks::Parts UIThanks::Build(Engine::GameObject& screen) {
    using namespace Layout;
    const DialogParts dialog = Dialog(screen, {860, 820}, "THANKS_TITLE");
    // The star spans 40 to 240 above the card's middle and the message below reaches up to 20,
    // which leaves a gap of 20.
    auto& star = Node(dialog.card, "Star", Center({200, 200}, {0, 140})).AddComponent<Engine::Image>();
    star.SetSprite(ThemeSprite("StarOn.svg"));
    star.SetPreserveAspect(true);
    star.SetRaycastTarget(false);
    Text(dialog.card, "Message", {.place = Center({720, 180}, {0, -70}), .key = "THANKS_MESSAGE"});
    const ButtonParts ok = Button(dialog.card, "Ok", {.place = Bottom({460, 160}, {0, 60}), .textKey = "OK"});
    UIAppButton& close = CloseButton(dialog.card);
    // Filled by position, in the order of the fields of Parts: both buttons have the same type, so
    // a swap would still compile.
    return {&dialog.dialog, &close, &ok.button};
}

} // namespace Game::UI
