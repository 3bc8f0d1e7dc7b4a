// A cream card of six buttons in two rows, resting on the options panel.
#include "debug/panel/DebugQuil.h"

#include "debug/panel/PanelArea.h"
#include "ui/Layout.h"
#include "ui/widgets/UIAppButton.h"

namespace Game::Dev {
namespace {

// Three buttons take 900 of the card's 1040 width, leaving 140 for gaps and sides; two rows with
// RowGap between them take 130 + 26 + 130 = 286 of its 330 height.
constexpr glm::vec2 ButtonSize{300, 130};
constexpr float RowGap = 26;
constexpr float ButtonText = 36;

struct PanelButton {
    const char* name;
    const char* text;
    UI::Layout::ButtonColor color;
};
// Build stores the button made from entry k in slot k, which Awake joins to handler k. An entry
// left out would still compile, with a null name and text in the last slot.
constexpr PanelButton Buttons[DebugQuil::ButtonCount] = {
    {"FakeNotice", "Decoy notice", UI::Layout::ButtonColor::Blue},
    {"BombNotice", "Bomb notice", UI::Layout::ButtonColor::Blue},
    {"LockToast", "Lock toast", UI::Layout::ButtonColor::Purple},
    {"Tutorial", "Tutorial text", UI::Layout::ButtonColor::Purple},
    {"Finger", "Finger", UI::Layout::ButtonColor::Orange},
    {"TakeLife", "Take a life", UI::Layout::ButtonColor::Red},
};

} // namespace

DebugQuil::Parts DebugQuil::Build(Engine::GameObject& screen) {
    using namespace UI::Layout;
    Engine::Image& card = Panel(screen, "Card", Bottom(PanelArea::ButtonsSize, {0, PanelArea::ButtonsBottom}),
                                UI::Theme::Color(UI::Theme::Palette::Card));
    Engine::GameObject& rows = Column(card.GameObject(), "Rows", Center(PanelArea::ButtonsSize), RowGap);
    Parts parts;
    // Integer division: 6 gives 3 per row, but 7 would also give 3 and leave the last button
    // unbuilt, so the count must stay even.
    constexpr int perRow = ButtonCount / 2;
    for (int row = 0; row < 2; ++row) {
        Engine::GameObject& line = Row(rows, "Row", Center({PanelArea::ButtonsSize.x, ButtonSize.y}));
        // Row 0 covers entries 0 to 2, row 1 entries 3 to 5.
        for (int k = row * perRow; k < (row + 1) * perRow; ++k) {
            const PanelButton& look = Buttons[k];
            const ButtonParts button =
                Button(line, look.name, {.place = Center(ButtonSize), .color = look.color, .textSize = ButtonText});
            button.label->SetText(look.text);
            parts.buttons[static_cast<std::size_t>(k)] = &button.button;
        }
    }
    return parts;
}

} // namespace Game::Dev
