// The hint offer: the bulb on an orange halo, a line on what it does, and a green claim that plays a video.
#include "ui/level/UIHintDialog.h"

#include "ui/WidgetLayout.h"

namespace Game::UI {

UIHintDialog::Parts UIHintDialog::Build(Engine::GameObject& screen) {
    using namespace Layout;
    namespace Palette = Theme::Palette;
    const DialogParts dialog = Dialog(screen, {860, 960}, "HINT_OFFER_TITLE");
    Disc(dialog.card, "Halo", Center({260, 260}, {0, 180}), Theme::Color(Palette::Orange));
    IconImage(dialog.card, Icon::Hint, Center({160, 160}, {0, 180}));
    Text(dialog.card, "Message", {.place = Center({740, 150}, {0, -40}), .key = "HINT_OFFER_MESSAGE"});
    UIRewardButton& claim = RewardButton(dialog.card, "Claim",
                                         {.place = Bottom({600, Theme::Metric::ButtonHeight}, {0, 70}),
                                          .textKey = "HINT_OFFER_CLAIM",
                                          .icon = Icon::Video});
    UIAppButton& close = CloseButton(dialog.card);
    return {&dialog.dialog, &claim, &close};
}

} // namespace Game::UI
