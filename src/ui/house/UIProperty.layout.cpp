// The ground offer: the plot on a halo, what it brings, and the price on the green expand button beside back.
#include "ui/house/UIProperty.h"

#include "ui/Layout.h"

namespace Game::UI {

UIProperty::Parts UIProperty::Build(Engine::GameObject& screen) {
    using namespace Layout;
    const DialogParts dialog = Dialog(screen, {940, 980}, "UPG_PROPERTY");
    Disc(dialog.card, "Halo", Top({260, 260}, {0, -180}), Theme::Color(Theme::Palette::Well));
    IconImage(dialog.card, Icon::Plus, Top({150, 150}, {0, -235}));
    Text(dialog.card, "Message", {.place = Top({720, 150}, {0, -480}), .key = "UPG_PROPERTY_DESC"});
    // The priced button is the wider: its coin and its verb share the face, and the verb is long in some languages.
    const Place buttons = Bottom({800, Theme::Metric::ButtonHeight}, {0, 80});
    Engine::GameObject& row = Row(dialog.card, "Buttons", buttons);
    const ButtonParts back =
        Button(row, "Back",
               {.place = Center({280, Theme::Metric::ButtonHeight}), .color = ButtonColor::Blue, .textKey = "BACK"});
    const ButtonParts expand = Button(
        row, "Expand", {.place = Center({490, Theme::Metric::ButtonHeight}), .textKey = "EXPAND", .icon = Icon::Coin});
    return {&dialog.dialog, &back.button, &expand.button, expand.label};
}

} // namespace Game::UI
