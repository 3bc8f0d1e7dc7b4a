// The shop: a tall card that holds the packs.
#include "ui/shop/UIShop.h"

#include "ui/Layout.h"

namespace Game::UI {

UIShop::Parts UIShop::Build(Engine::GameObject& screen) {
    using namespace Layout;
    const DialogParts dialog = Dialog(screen, {960, 1500}, "SHOP_TITLE");
    UIAppButton& close = CloseButton(dialog.card);
    return {&dialog.dialog, &close};
}

} // namespace Game::UI
