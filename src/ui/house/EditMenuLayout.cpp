/*
 * Builds a menu card that grows with its list of choices, one button each.
 */
#include "ui/house/EditMenuLayout.h"

namespace Game::UI::EditMenuLayout {

namespace {
constexpr float Pitch = 210;
constexpr float Width = 720;
} // namespace

MenuParts Menu(Engine::GameObject& screen, const std::string& titleKey, const std::vector<Choice>& choices) {
    using namespace Layout;
    // Each choice adds one pitch, so the last button's top stays 300 above the card's bottom:
    // three choices give 560 + 630 = 1190, with that button at -890.
    const float height = 560 + Pitch * static_cast<float>(choices.size());
    const DialogParts dialog = Dialog(screen, {860, height}, titleKey);
    UIAppButton& close = CloseButton(dialog.card);
    Disc(dialog.card, "Halo", Top({240, 240}, {0, -180}), Theme::Color(Theme::Palette::Well));
    IconImage(dialog.card, Icon::House, Top({150, 150}, {0, -225}));
    // Filled in the order of choices, so buttons[k] belongs to choices[k]; an empty list gives a
    // card without choice buttons.
    std::vector<UIAppButton*> buttons;
    for (std::size_t k = 0; k < choices.size(); ++k) {
        const Choice& choice = choices[k];
        const float y = -470 - Pitch * static_cast<float>(k);
        buttons.push_back(&Button(dialog.card, choice.name,
                                  {.place = Top({Width, Theme::Metric::ButtonHeight}, {0, y}),
                                   .color = choice.color,
                                   .textKey = choice.textKey,
                                   .icon = choice.icon})
                               .button);
    }
    return {dialog, close, std::move(buttons)};
}

} // namespace Game::UI::EditMenuLayout
