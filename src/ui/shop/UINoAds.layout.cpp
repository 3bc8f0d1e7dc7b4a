// The ad removal offer: the crossed-out ad, what it removes, and the purchase; the two stores sell their own
// products from the same place.
#include "ui/shop/UINoAds.h"

#include "ui/Layout.h"
#include "ui/WidgetLayout.h"
#include "ui/shop/ShopLayout.h"

namespace Game::UI {

UINoAds::Parts UINoAds::Build(Engine::GameObject& screen) {
    using namespace Layout;
    const DialogParts dialog = Dialog(screen, {860, 1100}, "NOADS_TITLE");
    UIAppButton& close = CloseButton(dialog.card);
    Disc(dialog.card, "Halo", Top({380, 380}, {0, -190}), Theme::Color(Theme::Palette::Well));
    ShopLayout::Picture(dialog.card, "NoAds.svg", Top({300, 300}, {0, -230}));
    Text(dialog.card, "Message", {.place = Top({720, 200}, {0, -600}), .key = "NOADS_MESSAGE"});
    const ButtonOptions buy{.place = Bottom({560, Theme::Metric::ButtonHeight}, {0, 80})};
    UIIAPButton& ios = IAPButton(dialog.card, "BuyAppStore", IAPProduct::NoAds2, buy);
    UIIAPButton& android = IAPButton(dialog.card, "BuyGooglePlay", IAPProduct::NoAds, buy);
    return {&dialog.dialog, &close, &ios, &android};
}

} // namespace Game::UI
