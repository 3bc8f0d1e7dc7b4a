// The permission prompt: a bell badge, the question, the tag that it stands in for the system, and Don't allow
// beside Allow.
#include "ui/standins/UINotificationPrompt.h"

#include "ui/standins/StandInLayout.h"

namespace Game::UI {

UINotificationPrompt::Layout UINotificationPrompt::Build(Engine::GameObject& screen) {
    using namespace Layout;
    namespace Palette = Theme::Palette;
    // On this card, 1000 high, the badge spans 200 to 420 from the top, the question 450 to 620
    // and the tag 650 to 720, with 30 between neighbours. Moving one means moving those below it.
    const DialogParts dialog = Dialog(screen, {900, 1000}, "STANDIN_NOTIFY_TITLE");
    Engine::GameObject& badge = StandInLayout::Badge(dialog.card, Top({220, 220}, {0, -200}), Palette::Info);
    StandInLayout::Drawing(badge, "Bell.svg", Center({130, 130}));
    Text(dialog.card, "Question", {.place = Top({760, 170}, {0, -450}), .key = "STANDIN_NOTIFY_MESSAGE"});
    StandInLayout::Tag(dialog.card, "STANDIN_SYSTEM_PROMPT", Top({640, 70}, {0, -650}), Palette::Well,
                       Palette::InkSoft);
    // Two buttons of 370 and the gap of 40 fill the row's 780 exactly.
    Engine::GameObject& row = Row(dialog.card, "Buttons", Bottom({780, Theme::Metric::ButtonHeight}, {0, 80}), 40);
    UIAppButton& deny = Button(row, "Deny",
                               {.place = Center({370, Theme::Metric::ButtonHeight}),
                                .color = ButtonColor::Blue,
                                .textKey = "STANDIN_DONT_ALLOW"})
                            .button;
    UIAppButton& allow =
        Button(row, "Allow", {.place = Center({370, Theme::Metric::ButtonHeight}), .textKey = "STANDIN_ALLOW"}).button;
    // Allow comes before deny here, though deny is built first. Both fields have the same type, so
    // swapping them would still compile and would reverse the player's answers.
    return {&dialog.dialog, &allow, &deny};
}

} // namespace Game::UI
