// The ad removal offer: one card with its purchase.
#include "ui/shop/UINoAds.h"

#include "ui/Layout.h"

namespace Game::UI {

UINoAds::Parts UINoAds::Build(Engine::GameObject& screen) {
    using namespace Layout;
    const DialogParts dialog = Dialog(screen, {860, 1000}, "NOADS_TITLE");
    UIAppButton& close = CloseButton(dialog.card);
    return {&dialog.dialog, &close};
}

} // namespace Game::UI
