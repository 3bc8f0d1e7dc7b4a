// The review card: five stars, what would happen here, the tag that it stands in for the store, and one button.
#include "ui/standins/UIReviewPrompt.h"

#include "ui/standins/StandInLayout.h"

namespace Game::UI {

UIReviewPrompt::Layout UIReviewPrompt::Build(Engine::GameObject& screen) {
    using namespace Layout;
    namespace Palette = Theme::Palette;
    const DialogParts dialog = Dialog(screen, {900, 1000}, "STANDIN_REVIEW_TITLE");
    Engine::GameObject& stars = Row(dialog.card, "Stars", Top({760, 130}, {0, -220}), 20);
    for (int star = 0; star < 5; ++star)
        StandInLayout::Drawing(stars, "Star.svg", Center({124, 124}));
    Text(dialog.card, "Message", {.place = Top({760, 200}, {0, -400}), .key = "STANDIN_REVIEW_MESSAGE"});
    StandInLayout::Tag(dialog.card, "STANDIN_REVIEW_TAG", Top({640, 70}, {0, -640}), Palette::Well, Palette::InkSoft);
    UIAppButton& close =
        Button(dialog.card, "Close",
               {.place = Bottom({560, Theme::Metric::ButtonHeight}, {0, 80}), .textKey = "STANDIN_CLOSE"})
            .button;
    return {&dialog.dialog, &close};
}

} // namespace Game::UI
