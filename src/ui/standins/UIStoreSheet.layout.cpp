// The store sheet: a bag badge, the product and its price in a well, the no-charge line, and Cancel beside Buy.
#include "ui/standins/UIStoreSheet.h"

#include "ui/standins/StandInLayout.h"

namespace Game::UI {

UIStoreSheet::Layout UIStoreSheet::Build(Engine::GameObject& screen) {
    using namespace Layout;
    namespace Palette = Theme::Palette;
    // The parts hang from this 900 by 1160 card: the Top places step down from its upper edge by
    // their negative y (badge -200, product -450, price well -570, no-charge line -730).
    const DialogParts dialog = Dialog(screen, {900, 1160}, "STANDIN_STORE_TITLE");
    Engine::GameObject& badge = StandInLayout::Badge(dialog.card, Top({220, 220}, {0, -200}), Palette::Go);
    StandInLayout::Drawing(badge, "Bag.svg", Center({130, 130}));
    // No text key is given here or for the price, so both labels wait for the holder of the
    // returned Layout to write them.
    Engine::Label& product = Text(dialog.card, "Product",
                                  {.place = Top({760, 100}, {0, -450}), .size = Theme::Type::Title - 8, .wrap = false});
    Engine::GameObject& well =
        Panel(dialog.card, "Price", Top({420, 130}, {0, -570}), Theme::Color(Palette::Well)).GameObject();
    Engine::Label& price = Text(
        well, "Text", {.place = Center({380, 110}), .size = Theme::Type::Title, .color = Palette::Go, .wrap = false});
    Text(dialog.card, "NoCharge",
         {.place = Top({760, 150}, {0, -730}), .key = "STANDIN_STORE_NO_CHARGE", .color = Palette::InkSoft});
    // The width is 370 + 40 + 370 = 780, so changing a button's width or the gap means changing
    // the row too.
    Engine::GameObject& row = Row(dialog.card, "Buttons", Bottom({780, Theme::Metric::ButtonHeight}, {0, 80}), 40);
    UIAppButton& cancel = Button(row, "Cancel",
                                 {.place = Center({370, Theme::Metric::ButtonHeight}),
                                  .color = ButtonColor::Blue,
                                  .textKey = "STANDIN_CANCEL"})
                              .button;
    UIAppButton& buy =
        Button(row, "Buy", {.place = Center({370, Theme::Metric::ButtonHeight}), .textKey = "STANDIN_STORE_BUY"})
            .button;
    // The values are matched by position: Buy goes before Cancel although Cancel is built first,
    // and as both have the same type a swap would still compile.
    return {&dialog.dialog, &product, &price, &buy, &cancel};
}

} // namespace Game::UI
